/*
 * Loads the ranking board and shows it as a scrolling list that includes the player's own row.
 * Render starts Fill, which waits for the board, builds the rows and makes this dialog the list's
 * data source. The list then calls back for the row count, the views and their contents, all
 * answered from contents.
 */
#include "screens/ranking/ranking_dialog.h"

#include "engine/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "presentation/dialog/dialog_fields.h"
#include "screens/ranking/rank_cell_view.h"
#include "screens/ranking/ranking_deck_dialog.h"
#include "state/models/game_data.h"
#include "state/rules/player_rank.h"
#include "state/services/services.h"
#include "state/startup/data_center.h"

void RankingDialog::Show(engine::World& world) {
    Dialog::Show<RankingDialog>(world, Path, false, [](RankingDialog& dialog) { dialog.Render(); });
}

void RankingDialog::Render() {
    // Fill uses members after its wait without testing that the dialog is still there, so it
    // relies on being bound to the dialog's lifetime here.
    Fill().BindTo(OwnerLifetime()).Forget();
}

engine::Task<> RankingDialog::Fill() {
    const auto board = co_await services::Services::Ranking().GetRanks();
    const std::shared_ptr<GameData> game = DataCenter::data;
    if (!board || game == nullptr) {
        co_return;
    }
    // The rows must be in place before the list gets its source and reloads, because RowCount and
    // ShowRow read them.
    contents = Rows(*board, *game);
    if (scroller) {
        scroller->SetDataSource(this);
        scroller->Reload(0);
    }
}

services::RankList RankingDialog::Rows(const services::RankList& board, GameData& game) {
    services::RankList rows;
    // Doubles as the "not placed yet" flag: it drops to 0 once the player's row is in. With 40
    // stages on a board of 90, 60, 40 and 10, the result is 90, 60, player, 40, 10. On a tie the
    // player comes first; a player below every entry gets no row.
    int attacks = game.castle.Attacks();
    for (const auto& rank : board) {
        if (attacks > 0 && attacks >= rank->attacks) {
            rows.push_back(std::make_shared<Rank>(PlayerRank::Of(game)));
            attacks = 0;
        }
        rows.push_back(rank);
    }
    return rows;
}

// The list was given a pointer to this dialog, so it is cleared before the base class tears down.
void RankingDialog::OnDestroy() {
    if (scroller) {
        scroller->SetDataSource(nullptr);
    }
    Dialog::OnDestroy();
}

engine::GameObject* RankingDialog::MakeRowView(engine::GameObject& content, int /*kind*/) {
    return engine::templates::InstantiateAddress(GetWorld(), rankCellView, &content);
}

void RankingDialog::ShowRow(engine::GameObject& rowView, int row) {
    rowView.SetName("RankCellView " + std::to_string(row));
    if (auto* cell = rowView.GetComponent<RankCellView>()) {
        // Rows count from 0 and places from 1, so row 0 is drawn as place 1 and gets the first
        // medal. The row must lie below RowCount, as the index is not checked.
        cell->Render(contents[static_cast<std::size_t>(row)], row + 1);
    }
}

namespace {

void RegisterRankingComponents(engine::templates::ComponentRegistry& registry) {
    registry.Register<RankingDialog>("RankingDialog",
                                     [](engine::templates::FieldTable<RankingDialog>& table) {
                                         DialogFields(table)
                                             .Reference("scroller", &RankingDialog::scroller)
                                             .Document("rankCellView", &RankingDialog::rankCellView);
                                     });
    RankCellView::Register(registry);
}

} // namespace

const DialogRegistration RankingDialog::Registration{"RankingDialog", DialogRegistration::Source::Address,
                                                     Path, &RegisterRankingComponents};
