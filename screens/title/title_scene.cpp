/*
 * Runs the title screen. Start launches two independent routines, one raising the title picture
 * and one blinking the tap prompt, while Update polls each frame for the tap that leaves the
 * screen. TitleRoutine and Update share isShowTitle: taps count only after the routine has set it.
 * The language button opens a dialog whose answer comes back later through ChooseLanguage, which
 * switches the language and writes the version line again. The registration at the end ties field
 * names to the members they fill.
 */
#include "screens/title/title_scene.h"

#include "engine/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/world.h"
#include "platform/app_version.h"
#include "presentation/dialog/select_message_dialog.h"
#include "presentation/localization/language_switch.h"
#include "presentation/sound/music.h"
#include "presentation/ui/button_extensions.h"
#include "presentation/ui/game_object_extentions.h"
#include "presentation/ui/ui.h"
#include "state/config/game_settings.h"
#include "state/services/services.h"
#include "state/startup/data_center.h"
#include "state/text/localize_master.h"

#include <functional>

void TitleScene::SelectLang::ReadFields(engine::JsonFields& fields) {
    fields.Field("systemLanguage", systemLanguage).Field("text", text);
}

void TitleScene::Start() {
    GetWorld().SetTargetFrameRate(GameSettings::NormalFPSTimer);
    Music::GetInstance().PlayBGM(titleMusicReference);
    RenderVersion();
    StartRoutine(TitleRoutine());
    StartRoutine(TapRoutine());
    if (langButton) {
        ButtonExtensions::OnClickWithNgDouble(*langButton, *this, [this] { ShowLangDialog(); });
    }
}

void TitleScene::Update() {
    // A release that comes before the data is loaded or the title has risen is dropped, not
    // remembered, so the player has to tap again.
    if (gameStarted_ || !DataCenter::loaded || !isShowTitle || !GetWorld().GetInput().PointerUp()) {
        return;
    }
    if (!UI::IsTapFrontGameObject(GetWorld(), tapArea.Get())) {
        return;
    }
    // One tap only: a second fade would ask for an operator grant twice.
    gameStarted_ = true;
    services::Services::Scenes().LoadScene("MainScene", SceneFadeSeconds);
    services::Services::Backend().AfterCoreDataLoad();
}

engine::Routine TitleScene::TitleRoutine() {
    engine::World& world = GetWorld();
    UI::Animation stepper(TitleSeconds);
    while (stepper.IsNext(world.DeltaTime())) {
        // Tested on every frame, as the routine is suspended in between. Without a picture the
        // time still runs, so the title still becomes tappable.
        if (titleImage) {
            GameObjectExtentions::SetAlpha(*titleImage, stepper.timeStep + 0.1f);
        }
        co_await engine::NextFrame{};
    }
    // Opens the gate in Update; it is never shut again here.
    isShowTitle = true;
}

engine::Routine TitleScene::TapRoutine() {
    engine::World& world = GetWorld();
    UI::Animation stepper(TapFadeSeconds);
    const auto setAlpha = [this](float alpha) {
        if (tapImage) {
            GameObjectExtentions::SetAlpha(*tapImage, alpha);
        }
    };
    // One round fades from 1 to 0.5 in 1 s, climbs back to 1 in 0.7 s and rests for 1.5 s, about
    // 3.2 s in all. The loop has no exit of its own.
    while (true) {
        stepper.ReSet(TapFadeSeconds);
        while (stepper.IsNext(world.DeltaTime())) {
            setAlpha(1 - 0.5f * stepper.timeStep);
            co_await engine::NextFrame{};
        }
        stepper.ReSet(TapRiseSeconds);
        while (stepper.IsNext(world.DeltaTime())) {
            setAlpha(0.5f + 0.5f * stepper.timeStep);
            co_await engine::NextFrame{};
        }
        co_await engine::WaitSeconds{TapRestSeconds};
    }
}

void TitleScene::ShowLangDialog() {
    std::vector<std::string> rows;
    // Rows keep the order of selectLangs, because the dialog's index is used directly as an index
    // into that list.
    rows.reserve(selectLangs.size());
    for (const SelectLang& lang : selectLangs) {
        rows.push_back(lang.text);
    }
    // The answer comes later, when the scene may be gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    const engine::Ref<TitleScene> self(this);
    SelectMessageDialog::Show(GetWorld(), Localization::MultiLine::Get("SelectLangTitle", localize), rows,
                              [self](std::int32_t index, SelectMessageDialog&) {
                                  if (self) {
                                      self->ChooseLanguage(index);
                                  }
                              });
}

void TitleScene::ChooseLanguage(int index) {
    // With three languages 0 to 2 pass, while -1 and 3 leave the language as it is.
    if (index < 0 || static_cast<std::size_t>(index) >= selectLangs.size()) {
        return;
    }
    // The language button's label, and every other text on screen, change at once.
    SwitchLanguage(selectLangs[static_cast<std::size_t>(index)].systemLanguage);
    // Must follow the switch: the version line is built here from a localized template and would
    // otherwise keep the old language's wording.
    RenderVersion();
}

void TitleScene::RenderVersion() {
    if (versionText) {
        versionText->SetText(LocalizeMaster::Common().Get("Version", {std::string(platform::AppVersion())}));
    }
}

namespace {

void RegisterTitleSceneComponents(engine::templates::ComponentRegistry& registry) {
    registry.Register<TitleScene>("TitleScene", [](engine::templates::FieldTable<TitleScene>& table) {
        table.Reference("titleImage", &TitleScene::titleImage)
            .Reference("tapImage", &TitleScene::tapImage)
            .Reference("tapArea", &TitleScene::tapArea)
            .Reference("langButton", &TitleScene::langButton)
            .Reference("versionText", &TitleScene::versionText)
            .Document("titleMusicReference", &TitleScene::titleMusicReference)
            .Field("localize", &TitleScene::localize)
            .Field("selectLangs", &TitleScene::selectLangs);
    });
}

} // namespace

const ScreenRegistration TitleScene::Registration{"TitleScene",
                                                  "Prefabs/Scenes/TitleScene",
                                                  {},
                                                  ScreenRegistration::Banner::Hidden,
                                                  &RegisterTitleSceneComponents};
