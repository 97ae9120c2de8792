#include "engine/game_object.h"
#include "screens/home/fotter_panel.h"
#include "screens/main/main_scene.h"
#include "screens/screen_hooks.h"
#include "state/models/building.h"
#include "state/models/game_data.h"
#include "state/models/help_bit.h"
#include "state/rules/settings.h"
#include "state/startup/data_center.h"

#include <algorithm>
#include <limits>

namespace {

using screens::ScreenHooks;

void Help(HelpBit bit, std::function<void()> onClose = {}) {
    ScreenHooks::Call(ScreenHooks::Instance().showHelp, bit, std::move(onClose));
}

engine::GameObject* ObjectOf(const engine::Ref<engine::ui::Button>& button) {
    return button ? &button->GetGameObject() : nullptr;
}

} // namespace

void MainScene::ShowHelp() {
    HelpSequence().Forget();
}

void MainScene::Spotlight(engine::GameObject* target, std::function<void(MainScene&)> onTap) {
    if (target != nullptr) {
        ScreenHooks::Call(ScreenHooks::Instance().showSpotlight, *target, WhileAlive(std::move(onTap)));
    }
}

engine::Task<> MainScene::HelpSequence() {
    const auto data = DataCenter::data;
    if (data == nullptr) {
        co_return;
    }
    Help(HelpBit::FirstBattle, WhileAlive([](MainScene& screen) {
             screen.Spotlight(ObjectOf(screen.goBattleButton),
                              [](MainScene& lit) { lit.GoBattleButtonTap(); });
         }));
    if (data->IsShowHelp(HelpBit::Reward) && !data->IsShowHelp(HelpBit::MonsterKind)) {
        Help(HelpBit::MonsterKind, WhileAlive([](MainScene& screen) {
                 if (screen.fotterPanel) {
                     screen.Spotlight(ObjectOf(screen.fotterPanel->deckButton), [](MainScene& lit) {
                         if (lit.fotterPanel) {
                             lit.fotterPanel->TapDeck();
                         }
                     });
                 }
             }));
    } else if (!data->IsShowHelp(HelpBit::Production) && !Settings::IsTutorial()) {
        Help(HelpBit::Production);
    } else if (!data->IsShowHelp(HelpBit::Chest) && ScreenHooks::Instance().isUseChest &&
               ScreenHooks::Instance().isUseChest()) {
        Help(HelpBit::Chest);
    } else if (!data->IsShowHelp(HelpBit::Building)) {
        const engine::Ref<MainScene> self(this);
        auto list = co_await Building::GetBuildings();
        // The screen went while the list was on its way: no talk, no spotlight, no bonus.
        if (!self) {
            Building::Relese(&list);
            co_return;
        }
        int least = std::numeric_limits<int>::max();
        for (const auto& building : list) {
            least = std::min(least, building->NeedLevelUpAttacks());
        }
        Building::Relese(&list);
        self->OfferBuildingHelp(least);
    }
    PayLoginBonus();
}

void MainScene::OfferBuildingHelp(int leastAttacks) {
    if (DataCenter::data->castle.Attacks() < leastAttacks) {
        return;
    }
    Help(HelpBit::Building, WhileAlive([](MainScene& screen) {
             if (screen.fotterPanel) {
                 screen.Spotlight(ObjectOf(screen.fotterPanel->buildingButton), [](MainScene& lit) {
                     if (lit.fotterPanel) {
                         lit.fotterPanel->TapBuilding();
                     }
                 });
             }
         }));
}

void MainScene::PayLoginBonus() {
    if (Settings::IsTutorial()) {
        return;
    }
    const int prayers = DataCenter::data->LoginBonus();
    if (prayers > 0) {
        DataCenter::data->AddPrayer(prayers);
        ScreenHooks::Call(ScreenHooks::Instance().showLoginBonus, prayers);
    }
}
