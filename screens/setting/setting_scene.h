#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/scroll_rect.h"
#include "presentation/ui/screen_registration.h"

#include <string>
#include <string_view>
#include <vector>

// The settings screen: a vertical list of setting rows, each kind of row from a template of its own
// and named after its row class, a space and its place in the list. The rows are made once per
// visit, from what the player has reached: the chat-name row once a chat name was chosen, the
// backup row while signed in to the backend outside the tutorial.
class SettingScene : public engine::Behaviour {
public:
    static const ScreenRegistration Registration;

    enum class Kind {
        Bgm = 0,
        SoundEffect = 1,
        AdRemove = 2,
        Help = 3,
        Review = 4,
        ChatName = 5,
        OtherIOSGame = 6,
        OtherAndroidGame = 7,
        ContactUS = 8,
        Backup = 9,
        Credit = 10,
        Wiki = 11,
    };

    engine::Ref<engine::ui::ScrollRect> scroller;
    // The row templates by address, one per row class.
    std::string bgmSettingsCellView;
    std::string soundEffectSettingsCellView;
    std::string helpSettingsCellView;
    std::string adSettingsCellView;
    std::string reviewSettingsCellView;
    std::string otherIOSGameSettingsCellView;
    std::string otherAndroidGameSettingsCellView;
    std::string contactUSSettingsCellView;
    std::string backupSettingsCellView;
    std::string creditSettingsCellView;
    std::string chatNameSettingsCellView;
    std::vector<Kind> kinds;

    // Makes this visit's rows in order and shows the list from its start.
    void Render();

    // The rows in order, for a player who has chosen a chat name or not, is signed in or not, and is
    // in the tutorial or not.
    static std::vector<Kind> KindsFor(bool named, bool online, bool tutorial);
    // The class of a kind's rows, which also names them; empty for a kind without rows.
    static std::string_view RowClassName(Kind kind);

protected:
    void Start() override;

private:
    const std::string& RowTemplate(Kind kind) const;
};

// The height of a kind's row, in canvas units.
class SettingsDialogKindExtentions {
public:
    static float Height(SettingScene::Kind kind);
};
