/*
 * Shows the deck of one ranking entry and starts a battle against it. Show passes the entry to
 * Render, which keeps it for the battle button. A tap goes through the entry's own test, the
 * general battle refusal and the attack count before StartBattle hands the opponent to the battle
 * scene and loads it.
 */
#include "screens/ranking/ranking_deck_dialog.h"

#include "battle/scene/battle_scene.h"
#include "engine/templates/component_registry.h"
#include "presentation/dialog/alert_dialog.h"
#include "presentation/dialog/confirm_dialog.h"
#include "presentation/dialog/dialog_fields.h"
#include "presentation/ui/button_extensions.h"
#include "state/config/game_settings.h"
#include "state/config/settings.h"
#include "state/models/game_data.h"
#include "state/rules/battle_entry.h"
#include "state/services/services.h"
#include "state/startup/data_center.h"
#include "state/startup/scene_watcher.h"
#include "state/util/util.h"

// The setup callback holds a share of the entry, and Render then stores it in rank, so the dialog
// does not depend on the ranking board keeping it.
void RankingDeckDialog::Show(engine::World& world, std::shared_ptr<Rank> opponent) {
    Dialog::Show<RankingDeckDialog>(
        world, Path, false,
        [opponent = std::move(opponent)](RankingDeckDialog& dialog) { dialog.Render(opponent); });
}

void RankingDeckDialog::Start() {
    if (battleButton) {
        ButtonExtensions::OnClickWithNgDouble(*battleButton, *this, [this] { TapBattleButton(); });
    }
}

void RankingDeckDialog::Render(std::shared_ptr<Rank> opponent) {
    rank = std::move(opponent);
    if (rank == nullptr) {
        return;
    }
    // The loop stops at the shorter of the two lists: with eight cards and five monsters, indexes
    // 0 to 4 are drawn. An empty card reference is skipped without shifting the monsters after it.
    for (std::size_t i = 0; i < showMonsterCards.size() && i < rank->decks.size(); ++i) {
        if (showMonsterCards[i]) {
            showMonsterCards[i]->Render(rank->decks[i].assetsName, rank->decks[i].level);
        }
    }
    if (limitAttackCountText && DataCenter::data != nullptr) {
        limitAttackCountText->SetText(std::to_string(DataCenter::data->castle.LimitAttackCount()) + "/" +
                                      std::to_string(GameSettings::MaxAttackCount));
    }
    if (!Settings::ProductionMode) {
        Util::DebugLog("User ID = " + rank->userId);
    }
}

void RankingDeckDialog::TapBattleButton() {
    const std::shared_ptr<GameData> game = DataCenter::data;
    // Tested again at the tap, although the ranking row already asks CanBeFought before it opens
    // this dialog.
    if (game == nullptr || rank == nullptr || !rank->CanBeFought()) {
        return;
    }
    if (const auto refusal = BattleEntry::Refusal(*game)) {
        AlertDialog::Show(GetWorld(), Localization::MultiLine::Get(*refusal, localize));
        return;
    }
    // Comes last because it spends the count: the refusals above must already have had their say.
    // A false result leads to the question with the prayer amount.
    if (game->castle.UseAttackCount()) {
        StartBattle(*rank);
        return;
    }
    // The callback captures the entry and not the dialog, and StartBattle is static. It can
    // therefore still run after this dialog has closed.
    ConfirmDialog::Show(
        GetWorld(), Localization::MultiLine::Get("NoAttackCountConfirm", localize),
        [opponent = rank] { StartBattle(*opponent); }, GameSettings::UsePrayerIfNotNeedAttackCount);
}

void RankingDeckDialog::StartBattle(const Rank& opponent) {
    SceneWatcher::EnableAdBanner = false;
    // The deck starts empty and is filled by the loop in the entry's order, with a name and a
    // level for each monster.
    battle::Opponent fought{opponent.userId, opponent.name, opponent.castleLeve, {}};
    for (const Rank::DeckMonster& monster : opponent.decks) {
        fought.deck.push_back({monster.assetsName, monster.level});
    }
    // Stored before the load is requested, so the opponent is already in place whenever the battle
    // scene comes up.
    BattleScene::OtherRank = std::move(fought);
    services::Services::Scenes().LoadScene("BattleScene", SceneFadeSeconds);
}

namespace {

void RegisterRankingDeckComponents(engine::templates::ComponentRegistry& registry) {
    registry.Register<RankingDeckDialog>(
        "RankingDeckDialog", [](engine::templates::FieldTable<RankingDeckDialog>& table) {
            DialogFields(table)
                .References("showMonsterCards", &RankingDeckDialog::showMonsterCards)
                .Reference("battleButton", &RankingDeckDialog::battleButton)
                .Reference("limitAttackCountText", &RankingDeckDialog::limitAttackCountText)
                .Field("localize", &RankingDeckDialog::localize);
        });
}

} // namespace

const DialogRegistration RankingDeckDialog::Registration{
    "RankingDeckDialog", DialogRegistration::Source::Address, Path, &RegisterRankingDeckComponents};
