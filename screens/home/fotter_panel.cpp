/*
 * Runs the footer shared by the home screens. Awake wires the buttons and lights the active
 * screen's one, and Update refreshes two badges on separate timers. The building count is a task
 * that can outlive the panel, so it holds a checked reference to it and a flag keeps counts from
 * overlapping.
 */
#include "screens/home/fotter_panel.h"

#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "presentation/monster/badge_parts.h"
#include "presentation/ui/button_extensions.h"
#include "state/config/player_prefs_keys.h"
#include "state/config/settings.h"
#include "state/models/building.h"
#include "state/persist/player_prefs_ex.h"
#include "state/services/services.h"
#include "state/startup/data_center.h"
#include "state/startup/player_status.h"
#include "state/startup/scene_watcher.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

void SetPicture(engine::ui::Button& button, const std::string& sprite) {
    if (auto* image = button.GetGameObject().GetComponent<engine::ui::Image>()) {
        image->sprite = sprite;
    }
}

} // namespace

void FotterPanel::Awake() {
    const std::string scene = GetWorld().ActiveSceneName();
    const std::array<std::pair<engine::Ref<engine::ui::Button>, const char*>, 5> screens{{
        {shopButton, "ShopScene"},
        {deckButton, "DeckScene"},
        {mainButton, "MainScene"},
        {buildingButton, "BuildingScene"},
        {settingButton, "SettingScene"},
    }};
    for (const auto& [button, name] : screens) {
        if (!button) {
            continue;
        }
        SetPicture(*button, offSprite);
        // An owned copy, which the click handler captures by value because it runs long after this
        // loop.
        const std::string target = name;
        if (target == "DeckScene") {
            ButtonExtensions::OnClickWithNgDouble(*button, *this, [this] { TapDeck(); });
        } else {
            ButtonExtensions::OnClickWithNgDouble(*button, *this, [this, target] { ChangeScene(target); });
        }
    }
    // A second pass over the buttons: the active one gets its lit picture after the first pass has
    // set the unlit one, and it stops taking taps so that the screen can't reload itself.
    for (const auto& [button, name] : screens) {
        if (button && scene == name) {
            SetPicture(*button, onSprite);
            button->SetInteractable(false);
        }
    }
    // Turned off again by ChangeScene, so the banner flag is down while the next screen loads.
    SceneWatcher::EnableAdBanner = true;
}

void FotterPanel::Update() {
    const float dt = GetWorld().DeltaTime();
    // The timer is asked first so that it gets its time step even during the tutorial or without a
    // button.
    if (renderTimer.CanRender(dt) && !DataCenter::IsTutorial() && settingButton) {
        const bool reviewed = PlayerPrefsEx::GetBool(ToString(PlayerPrefsKeys::ReviewWriteFlg));
        BadgeParts::Show(reviewed ? 0 : 1, settingButton->GetGameObject());
    }
    if (renderTimer5.CanRender(dt)) {
        ShowBuildingCount();
    }
}

void FotterPanel::ChangeScene(const std::string& name) {
    SceneWatcher::EnableAdBanner = false;
    PlayerStatus::PlaySEToSelect();
    services::Services::Scenes().LoadScene(name, SceneFadeSeconds);
}

void FotterPanel::ShowBuildingCount() {
    if (isRenderBuildingCount) {
        return;
    }
    // Set before the task starts: a count that finishes without waiting clears the flag at once,
    // and setting it afterwards would block later counts.
    isRenderBuildingCount = true;
    CountBuildings().Forget();
}

engine::Task<> FotterPanel::CountBuildings() {
    const engine::Ref<FotterPanel> self(this);
    auto list = co_await Building::GetBuildings(DataCenter::data);
    // The game of now: a restore may have dropped the one the list was made for.
    const GameData* game = DataCenter::data.get();
    // A list that arrives after the screen has gone has no button left to badge.
    if (self) {
        const auto ready = std::count_if(list.begin(), list.end(), [game](const auto& building) {
            return game != nullptr && building->CanUseLevelUp(*game);
        });
        if (self->buildingButton) {
            BadgeParts::Show(static_cast<int>(ready), self->buildingButton->GetGameObject());
        }
        self->isRenderBuildingCount = false;
    }
    // Outside the check on the panel, so the list is released even when the screen has gone.
    Building::Relese(&list, game);
}
