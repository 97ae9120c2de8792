#pragma once

#include "engine/asset_reference.h"
#include "engine/behaviour.h"
#include "engine/json_fields.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "presentation/ui/screen_registration.h"
#include "state/text/localization.h"

#include <string>
#include <vector>

// The title's controller: the title picture rising, the blinking tap prompt, the version, the
// title music and the language choice. Once the saved game is in and the title has risen, the
// first tap on the tap area fades to the main screen.
class TitleScene : public engine::Behaviour {
public:
    static const ScreenRegistration Registration;

    struct SelectLang {
        Language systemLanguage = Language::Japanese;
        std::string text;
        void ReadFields(engine::JsonFields& fields);
    };

    static constexpr float TitleSeconds = 3.0f;
    static constexpr float TapFadeSeconds = 1.0f;
    static constexpr float TapRiseSeconds = 0.7f;
    static constexpr float TapRestSeconds = 1.5f;
    static constexpr float SceneFadeSeconds = 0.3f;

    engine::Ref<engine::GameObject> titleImage;
    engine::Ref<engine::GameObject> tapImage;
    engine::Ref<engine::GameObject> tapArea;
    engine::Ref<engine::ui::Button> langButton;
    engine::Ref<engine::ui::Text> versionText;
    engine::AssetReference titleMusicReference;
    std::vector<Localization::MultiLine> localize = Localization::MultiLine::Create();
    std::vector<SelectLang> selectLangs;
    bool isShowTitle = false;

    void ShowLangDialog();
    // The tap that starts the game has come; later taps are ignored.
    bool GameStarted() const { return gameStarted_; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine TitleRoutine();
    engine::Routine TapRoutine();
    void ChooseLanguage(int index);
    void RenderVersion();

    bool gameStarted_ = false;
};
