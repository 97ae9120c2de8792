#pragma once

#include "presentation/dialog/dialog_registration.h"
#include "presentation/ui/screen_registration.h"
#include "screens/building/building_scene.h"
#include "screens/deck/deck_scene.h"
#include "screens/main/daily_event_dialog.h"
#include "screens/main/level_up_dialog.h"
#include "screens/main/main_scene.h"
#include "screens/main/reward_monster_dialog.h"
#include "screens/setting/setting_scene.h"
#include "screens/shop/buy_gold_dialog.h"
#include "screens/shop/shop_scene.h"
#include "screens/splash/splash_scene.h"
#include "screens/title/title_scene.h"

#include <array>

namespace engine::templates {
class ComponentRegistry;
}

namespace screens {

// The screens of this folder; a new screen adds its registration here.
inline constexpr std::array<const ScreenRegistration*, 7> Screens{
    &SplashScene::Registration, &TitleScene::Registration,    &MainScene::Registration,
    &DeckScene::Registration,   &BuildingScene::Registration, &ShopScene::Registration,
    &SettingScene::Registration};

// The dialogs of the screens; a new one adds its registration here.
inline constexpr std::array<const DialogRegistration*, 4> Dialogs{
    &DailyEventDialog::Registration, &RewardMonsterDialog::Registration, &LevelUpDialog::Registration,
    &BuyGoldDialog::Registration};

// The screens' and their dialogs' behaviours and their chrome's, added to the registry at start-up and by the
// content validator.
void RegisterScreenComponents(engine::templates::ComponentRegistry& registry);

} // namespace screens
