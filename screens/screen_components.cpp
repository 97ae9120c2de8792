#include "screens/screen_components.h"

#include "engine/templates/component_registry.h"
#include "screens/home/fotter_panel.h"
#include "screens/home/header.h"
#include "screens/home/switch_button.h"
#include "screens/main/main_scene.h"
#include "screens/splash/splash_scene.h"
#include "screens/title/title_scene.h"

namespace screens {

using engine::templates::FieldTable;

namespace {

void RegisterBars(engine::templates::ComponentRegistry& registry) {
    registry.Register<FotterPanel>("FotterPanel", [](FieldTable<FotterPanel>& table) {
        table.Reference("shopButton", &FotterPanel::shopButton)
            .Reference("deckButton", &FotterPanel::deckButton)
            .Reference("mainButton", &FotterPanel::mainButton)
            .Reference("buildingButton", &FotterPanel::buildingButton)
            .Reference("settingButton", &FotterPanel::settingButton)
            .Media("onSprite", &FotterPanel::onSprite)
            .Media("offSprite", &FotterPanel::offSprite);
    });
    registry.Register<Header>("Header", [](FieldTable<Header>& table) {
        table.Reference("batteryText", &Header::batteryText)
            .Reference("batteryImage", &Header::batteryImage)
            .Media("batterySprite0", &Header::batterySprite0)
            .Media("batterySprite1", &Header::batterySprite1)
            .Media("batterySprite2", &Header::batterySprite2)
            .Media("batterySprite3", &Header::batterySprite3)
            .Media("batterySprite4", &Header::batterySprite4)
            .Media("batterySprite5", &Header::batterySprite5)
            .Reference("timeText", &Header::timeText)
            .Reference("woodText", &Header::woodText)
            .Reference("goldText", &Header::goldText)
            .Reference("prayerText", &Header::prayerText);
    });
    registry.Register<SwitchButton>("SwitchButton", [](FieldTable<SwitchButton>& table) {
        table.Reference("text", &SwitchButton::text)
            .Media("onSprite", &SwitchButton::onSprite)
            .Media("offSprite", &SwitchButton::offSprite)
            .Property<bool>(
                "enable", [](const SwitchButton& button) { return button.Enable(); },
                [](SwitchButton& button, bool enable) { button.SetEnable(enable); });
    });
}

void RegisterMainScene(engine::templates::ComponentRegistry& registry) {
    registry.Register<MainScene>("MainScene", [](FieldTable<MainScene>& table) {
        table.Reference("castleLevelText", &MainScene::castleLevelText)
            .Reference("castleNameText", &MainScene::castleNameText)
            .Reference("expBar", &MainScene::expBar)
            .Reference("expText", &MainScene::expText)
            .Reference("attacksText", &MainScene::attacksText)
            .Reference("rankingButton", &MainScene::rankingButton)
            .Reference("dailyEventButton", &MainScene::dailyEventButton)
            .Reference("dailyEventDoneImage", &MainScene::dailyEventDoneImage)
            .Reference("goBattleButton", &MainScene::goBattleButton)
            .Reference("skipBattleButton", &MainScene::skipBattleButton)
            .Reference("limitAttackCountText", &MainScene::limitAttackCountText)
            .Reference("recoveryLimitAttackCountPanel", &MainScene::recoveryLimitAttackCountPanel)
            .Reference("recoveryLimitAttackCountText", &MainScene::recoveryLimitAttackCountText)
            .Reference("chestRenderArea", &MainScene::chestRenderArea)
            .Reference("fotterPanel", &MainScene::fotterPanel)
            .Field("localize", &MainScene::localize)
            .Document("mainMusicReference", &MainScene::mainMusicReference)
            .Reference("mineButton", &MainScene::mineButton)
            .Reference("mineImage", &MainScene::mineImage)
            .Reference("mineValueText", &MainScene::mineValueText)
            .Reference("templeButton", &MainScene::templeButton)
            .Reference("templeImage", &MainScene::templeImage)
            .Reference("templeValueText", &MainScene::templeValueText)
            .Reference("chatButton", &MainScene::chatButton)
            .Reference("chatImage", &MainScene::chatImage)
            .Reference("castleImage", &MainScene::castleImage);
    });
}

} // namespace

void RegisterScreenComponents(engine::templates::ComponentRegistry& registry) {
    registry.Register<SplashScene>("SplashScene", [](FieldTable<SplashScene>& table) {
        table.Reference("titleImage", &SplashScene::titleImage);
    });
    registry.Register<TitleScene>("TitleScene", [](FieldTable<TitleScene>& table) {
        table.Reference("titleImage", &TitleScene::titleImage)
            .Reference("tapImage", &TitleScene::tapImage)
            .Reference("tapArea", &TitleScene::tapArea)
            .Reference("langButton", &TitleScene::langButton)
            .Reference("versionText", &TitleScene::versionText)
            .Document("titleMusicReference", &TitleScene::titleMusicReference)
            .Field("localize", &TitleScene::localize)
            .Field("selectLangs", &TitleScene::selectLangs);
    });
    RegisterBars(registry);
    RegisterMainScene(registry);
}

} // namespace screens
