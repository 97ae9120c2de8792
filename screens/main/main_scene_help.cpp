/*
 * Runs the help talks and the login bonus of a visit to the main screen as one coroutine. The
 * first-battle talk is tried first; if it does not open, the next talk that applies is looked for,
 * and the bonus is paid last. Talks can end in a spotlight on a button whose tap runs the same
 * handler as a normal press. Since the building list is awaited, the screen may go in between, and
 * the code after that point goes through a reference taken beforehand.
 */
#include "engine/game_object.h"
#include "presentation/dialog/prayer_dialog.h"
#include "presentation/fade/partial_fade.h"
#include "presentation/help/help.h"
#include "screens/home/fotter_panel.h"
#include "screens/main/chest_scroller.h"
#include "screens/main/main_scene.h"
#include "state/models/building.h"
#include "state/models/game_data.h"
#include "state/models/help_bit.h"
#include "state/startup/data_center.h"

#include <algorithm>
#include <limits>

namespace {

// An empty reference becomes null, which Spotlight accepts and answers by lighting nothing.
engine::GameObject* ObjectOf(const engine::Ref<engine::ui::Button>& button) {
    return button ? &button->GetGameObject() : nullptr;
}

} // namespace

void MainScene::ShowHelp() {
    HelpSequence().Forget();
}

void MainScene::Spotlight(engine::GameObject* target, std::function<void(MainScene&)> onTap) {
    if (target != nullptr) {
        PartialFade::Show(*target, WhileAlive(std::move(onTap)));
    }
}

// The caller names both the button and its handler by member pointer, so one method serves the
// deck and the building button. The panel is tested again at the tap, because it may have gone
// since the spotlight was shown.
void MainScene::SpotlightFooter(engine::Ref<engine::ui::Button> FotterPanel::*button,
                                void (FotterPanel::*tap)()) {
    if (!fotterPanel) {
        return;
    }
    Spotlight(ObjectOf(fotterPanel.Get()->*button), [tap](MainScene& lit) {
        if (lit.fotterPanel) {
            (lit.fotterPanel.Get()->*tap)();
        }
    });
}

engine::Task<> MainScene::HelpSequence() {
    const auto data = DataCenter::data;
    if (data == nullptr) {
        co_return;
    }
    const engine::Ref<MainScene> self(this);
    const bool firstTalk = Help::Show(GetWorld(), HelpBit::FirstBattle, WhileAlive([](MainScene& screen) {
                                          screen.Spotlight(ObjectOf(screen.goBattleButton),
                                                           [](MainScene& lit) { lit.GoBattleButtonTap(); });
                                      }));
    // One help talk a visit: the next one comes on a later visit.
    if (!firstTalk) {
        // NextHelp only borrows the game data by reference; the shared pointer held in this
        // coroutine's frame keeps it alive across the wait.
        co_await NextHelp(*data);
        // The screen went while the building list was on its way: no bonus.
        if (!self) {
            co_return;
        }
    }
    self->PayLoginBonus();
}

engine::Task<> MainScene::NextHelp(const GameData& data) {
    // Only the first branch that matches is taken. A player who has seen Reward but not
    // MonsterKind gets MonsterKind even when Production is unseen too.
    if (data.IsShowHelp(HelpBit::Reward) && !data.IsShowHelp(HelpBit::MonsterKind)) {
        Help::Show(GetWorld(), HelpBit::MonsterKind, WhileAlive([](MainScene& screen) {
                       screen.SpotlightFooter(&FotterPanel::deckButton, &FotterPanel::TapDeck);
                   }));
    } else if (!data.IsShowHelp(HelpBit::Production) && !DataCenter::IsTutorial()) {
        Help::Show(GetWorld(), HelpBit::Production);
    } else if (!data.IsShowHelp(HelpBit::Chest) && chestRenderArea && chestRenderArea->IsUseChest()) {
        Help::Show(GetWorld(), HelpBit::Chest);
    } else if (!data.IsShowHelp(HelpBit::Building)) {
        // Taken before the wait, because this may no longer be valid when the list arrives.
        const engine::Ref<MainScene> self(this);
        auto list = co_await Building::GetBuildings(DataCenter::data);
        // Finds the cheapest level-up: needs of 30, 12 and 50 give 12, so the talk opens at 12
        // attacks but not at 11. An empty list leaves the largest int as the threshold.
        int least = std::numeric_limits<int>::max();
        for (const auto& building : list) {
            least = std::min(least, building->NeedLevelUpAttacks());
        }
        // Called before the test of self, so the list is given back even when the screen has gone.
        Building::Relese(&list, DataCenter::data.get());
        // No talk and no spotlight for a screen that has gone.
        if (self && DataCenter::data->castle.Attacks() >= least) {
            Help::Show(self->GetWorld(), HelpBit::Building, self->WhileAlive([](MainScene& screen) {
                screen.SpotlightFooter(&FotterPanel::buildingButton, &FotterPanel::TapBuilding);
            }));
        }
    }
}

void MainScene::PayLoginBonus() {
    if (DataCenter::IsTutorial()) {
        return;
    }
    // The tutorial returns before this call, so no bonus is asked for during it. A result of zero
    // adds nothing and opens no dialog.
    const int prayers = DataCenter::data->LoginBonus();
    if (prayers > 0) {
        DataCenter::data->AddPrayer(prayers);
        PrayerDialog::Show(GetWorld(), PrayerDialog::Kind::LoingBonus, prayers);
    }
}
