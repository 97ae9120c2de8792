#pragma once

#include "presentation/ui/screen_registration.h"
#include "screens/building/building_scene_registration.h"
#include "screens/deck/deck_scene.h"
#include "screens/main/main_scene.h"
#include "screens/setting/setting_scene.h"
#include "screens/shop/shop_scene_registration.h"
#include "screens/splash/splash_scene.h"
#include "screens/title/title_scene.h"

#include <array>

namespace engine::templates {
class ComponentRegistry;
}

namespace screens {

// The screens of this folder; a new screen adds its registration here.
inline constexpr std::array<const ScreenRegistration*, 7> Screens{
    &SplashScene::Registration, &TitleScene::Registration,  &MainScene::Registration,
    &DeckScene::Registration,   &BuildingSceneRegistration, &ShopSceneRegistration,
    &SettingScene::Registration};

// The screens' behaviours and their chrome's, added to the registry at start-up and by the
// content validator.
void RegisterScreenComponents(engine::templates::ComponentRegistry& registry);

} // namespace screens
