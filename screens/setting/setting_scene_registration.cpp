/*
 * Ties the names used in the settings templates to the C++ classes and fields behind them. The
 * screen's registration carries a pointer to RegisterSettingSceneComponents, which registers the
 * scene, then the row behaviours through RegisterRows, then what the credit dialog brings. Each
 * class gets a function that fills its field table with pairs of a quoted key and a member
 * pointer. The compiler checks the member pointers but not the keys, so a mistyped key still
 * builds.
 */
#include "engine/templates/component_registry.h"
#include "screens/home/home_chrome.h"
#include "screens/setting/ad_settings_cell_view.h"
#include "screens/setting/backup_settings_cell_view.h"
#include "screens/setting/chat_name_settings_cell_view.h"
#include "screens/setting/contact_us_settings_cell_view.h"
#include "screens/setting/credit_dialog.h"
#include "screens/setting/credit_settings_cell_view.h"
#include "screens/setting/help_settings_cell_view.h"
#include "screens/setting/other_android_game_settings_cell_view.h"
#include "screens/setting/review_settings_cell_view.h"
#include "screens/setting/setting_scene.h"
#include "screens/setting/volume_settings_cell_view.h"

namespace {

using engine::templates::ComponentRegistry;
using engine::templates::FieldTable;
using engine::ui::Button;

// Shared by the two volume rows, whose fields are all declared in their base class. For that
// reason &T::musicVolumeSlider has the base's member-pointer type; naming Slider and Image
// outright leaves the pointer free to convert to the derived class instead of having to match in
// deduction. The word template is needed because the table's type depends on T.
template <class T> void VolumeFields(FieldTable<T>& table) {
    table.template Reference<engine::ui::Slider>("musicVolumeSlider", &T::musicVolumeSlider)
        .template Reference<engine::ui::Image>("iconImage", &T::iconImage)
        .Media("onSprite", &T::onSprite)
        .Media("offSprite", &T::offSprite);
}

// Holds the behaviours that sit on the row templates, apart from the scene's own fields. A new
// kind of row needs an entry here if it has a behaviour, as well as a line in KindRows, a place in
// KindsFor and an address field on the scene.
void RegisterRows(ComponentRegistry& registry) {
    // The two volume rows differ in the class and not in the fields, so one filler is instantiated
    // twice. A field added to the base is bound for both by one more line in VolumeFields.
    registry.Register<BGMSettingsCellView>("BGMSettingsCellView", &VolumeFields<BGMSettingsCellView>);
    registry.Register<SoundEffectSettingsCellView>("SoundEffectSettingsCellView",
                                                   &VolumeFields<SoundEffectSettingsCellView>);
    registry.Register<AdSettingsCellView>("AdSettingsCellView", [](FieldTable<AdSettingsCellView>& table) {
        table.Reference("slider", &AdSettingsCellView::slider)
            .Reference("button", &AdSettingsCellView::button);
    });
    registry.Register<HelpSettingsCellView>("HelpSettingsCellView",
                                            [](FieldTable<HelpSettingsCellView>& table) {
                                                table.Reference("button", &HelpSettingsCellView::button)
                                                    .Field("localize", &HelpSettingsCellView::localize);
                                            });
    registry.Register<ReviewSettingsCellView>("ReviewSettingsCellView",
                                              [](FieldTable<ReviewSettingsCellView>& table) {
                                                  // ReviewSettingsCellView::Start returns early when
                                                  // this reference is empty, leaving the row without a
                                                  // tap handler or a badge.
                                                  table.Reference("button", &ReviewSettingsCellView::button);
                                              });
    registry.Register<ChatNameSettingsCellView>(
        "ChatNameSettingsCellView", [](FieldTable<ChatNameSettingsCellView>& table) {
            table.Reference("text", &ChatNameSettingsCellView::text)
                .Reference("button", &ChatNameSettingsCellView::button)
                .Field("localize", &ChatNameSettingsCellView::localize);
        });
    registry.Register<BackupSettingsCellView>(
        "BackupSettingsCellView", [](FieldTable<BackupSettingsCellView>& table) {
            table.Reference("createBackupButton", &BackupSettingsCellView::createBackupButton)
                .Reference("restoreBackupButton", &BackupSettingsCellView::restoreBackupButton);
        });
    registry.Register<OtherAndroidGameSettingsCellView>(
        "OtherAndroidGameSettingsCellView", [](FieldTable<OtherAndroidGameSettingsCellView>& table) {
            // The key follows the field's own spelling, here without the Button ending of its two
            // neighbours. After renaming a field, the quoted key has to be considered separately,
            // since it is plain text.
            table.Reference("tidewright2", &OtherAndroidGameSettingsCellView::tidewright2)
                .Reference("fernhollowButton", &OtherAndroidGameSettingsCellView::fernhollowButton)
                .Reference("ashmantleButton", &OtherAndroidGameSettingsCellView::ashmantleButton);
        });
    registry.Register<ContactUSSettingsCellView>(
        "ContactUSSettingsCellView", [](FieldTable<ContactUSSettingsCellView>& table) {
            table.Reference("replayButton", &ContactUSSettingsCellView::replayButton)
                .Reference("homepageButton", &ContactUSSettingsCellView::homepageButton)
                .Reference("postButton", &ContactUSSettingsCellView::postButton)
                .Reference("userIdButton", &ContactUSSettingsCellView::userIdButton)
                .Reference("userIdText", &ContactUSSettingsCellView::userIdText);
        });
    registry.Register<CreditSettingsCellView>("CreditSettingsCellView",
                                              [](FieldTable<CreditSettingsCellView>& table) {
                                                  table.Reference("button", &CreditSettingsCellView::button);
                                              });
}

void RegisterSettingSceneComponents(ComponentRegistry& registry) {
    // The scene's fields are the list to fill and one template address per row class. RowTemplate
    // later picks among these addresses through the member pointers in KindRows, and Render
    // instantiates what it gets.
    registry.Register<SettingScene>("SettingScene", [](FieldTable<SettingScene>& table) {
        // Most keys here start with a capital although the members do not, while the help row's
        // key starts with a small letter. The keys therefore can't be derived from the member
        // names and have to be kept exactly as written.
        table.Reference("scroller", &SettingScene::scroller)
            .Document("BGMSettingsCellView", &SettingScene::bgmSettingsCellView)
            .Document("SoundEffectSettingsCellView", &SettingScene::soundEffectSettingsCellView)
            .Document("helpSettingsCellView", &SettingScene::helpSettingsCellView)
            .Document("AdSettingsCellView", &SettingScene::adSettingsCellView)
            .Document("ReviewSettingsCellView", &SettingScene::reviewSettingsCellView)
            .Document("OtherIOSGameSettingsCellView", &SettingScene::otherIOSGameSettingsCellView)
            .Document("OtherAndroidGameSettingsCellView", &SettingScene::otherAndroidGameSettingsCellView)
            .Document("ContactUSSettingsCellView", &SettingScene::contactUSSettingsCellView)
            .Document("BackupSettingsCellView", &SettingScene::backupSettingsCellView)
            .Document("CreditSettingsCellView", &SettingScene::creditSettingsCellView)
            .Document("ChatNameSettingsCellView", &SettingScene::chatNameSettingsCellView);
    });
    RegisterRows(registry);
    // The credit dialog's components are reached through the function its own registration
    // carries, so this file needs no list of them; that function must not be null.
    CreditDialog::Registration.registerComponents(registry);
}

} // namespace

// The registering function is local to this file and leaves it only through this constant.
const ScreenRegistration SettingScene::Registration{"SettingScene", "Prefabs/Scenes/SettingScene",
                                                    screens::HomeChrome, ScreenRegistration::Banner::Shown,
                                                    &RegisterSettingSceneComponents};
