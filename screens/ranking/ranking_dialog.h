#pragma once

#include "engine/ref.h"
#include "engine/task.h"
#include "engine/ui/list_view.h"
#include "presentation/dialog/dialog.h"
#include "presentation/dialog/dialog_registration.h"
#include "state/services/ranking_port.h"

#include <string>

class GameData;

// The ranking board: one row per entry, strongest first, with the player's own row before the
// first entry that has no more stages than the player (none at stage 0). It stays empty while the
// board cannot be read.
class RankingDialog final : public Dialog, public engine::ui::ListDataSource {
public:
    static constexpr const char* Path = "Main/RankingDialog";
    static const DialogRegistration Registration;
    static constexpr float RowUnits = 100;

    engine::Ref<engine::ui::ListView> scroller;
    // The row template's address.
    std::string rankCellView;
    services::RankList contents;

    static void Show(engine::World& world);
    // Asks for the board; its answer fills the rows.
    void Render();
    // The rows of a board: its entries with the player's own entry placed among them.
    static services::RankList Rows(const services::RankList& board, GameData& game);

    int RowCount() const override { return static_cast<int>(contents.size()); }
    float RowHeight(int /*row*/) const override { return RowUnits; }
    engine::GameObject* MakeRowView(engine::GameObject& content, int kind) override;
    void ShowRow(engine::GameObject& rowView, int row) override;

protected:
    void OnDestroy() override;

private:
    engine::Task<> Fill();
};
