/*
 * The deck editor's list is rebuilt here from the current game: RenderScroll fills data, closes
 * the pop-up and reloads the list view, which asks back through the data source methods for
 * counts, heights, kinds and contents. KindOf decides what a row is, and its height, template and
 * filling follow from that. Whether selectMonster is set changes both data and the row layout, so
 * entering or leaving swap mode needs a RenderScroll after it.
 */
#include "screens/deck/deck_scene.h"

#include "engine/game_object.h"
#include "engine/run_statics.h"
#include "engine/templates/template_loader.h"
#include "engine/world.h"
#include "presentation/help/help.h"
#include "presentation/monster/edit_card.h"
#include "presentation/ui/ui.h"
#include "screens/deck/card_list_cell_view.h"
#include "screens/deck/card_select_cell_view.h"
#include "screens/deck/deck_panel.h"
#include "screens/deck/sort_panel.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/startup/data_center.h"

#include <algorithm>
#include <cmath>

namespace {

// Made on first use by RenderDeck() and destroyed by the reset below, so a reference to it must
// not be kept across a reset.
std::unique_ptr<engine::Subject<bool>> renderDeck;
const engine::RunStaticReset reset{engine::ResetOrder::Values, [] { renderDeck.reset(); }};

} // namespace

engine::Subject<bool>& DeckScene::RenderDeck() {
    if (renderDeck == nullptr) {
        renderDeck = std::make_unique<engine::Subject<bool>>();
    }
    return *renderDeck;
}

void DeckScene::Start() {
    if (const auto game = DataCenter::data) {
        // One level a visit for each monster whose cards are enough.
        for (const auto& monster : game->Monsters()) {
            if (monster->Master() != nullptr && monster->IsLevelUp()) {
                monster->LevelUp();
            }
        }
    }
    // The source is set before the first RenderScroll, whose Reload depends on it.
    if (auto* list = scrollView.Get()) {
        list->SetDataSource(this);
    }
    RenderScroll(0);
    GetWorld().Timers().AfterFrames(OwnerLifetime(), HelpDelayFrames, [this] { ShowHelp(); });
    RenderDeck().Subscribe(OwnerLifetime(), [this](bool) { RenderScroll(0); });
}

void DeckScene::OnDestroy() {
    // The list was given a plain pointer to this object, so it is taken back before the object
    // goes.
    if (auto* list = scrollView.Get()) {
        list->SetDataSource(nullptr);
    }
}

void DeckScene::Update() {
    ButtonArea* area = buttonArea.Get();
    if (area == nullptr || !area->IsShown() || !GetWorld().GetInput().PointerUp()) {
        return;
    }
    // A tap anywhere but on a card or on the pop-up closes the pop-up.
    const auto hits = UI::GetTapGameObjects(GetWorld());
    // Hits are matched by object name, so the card's tap button and the pop-up must carry exactly
    // these names to keep it open.
    const bool kept = std::any_of(hits.begin(), hits.end(), [](const engine::GameObject* hit) {
        return hit->Name() == EditCard::TapButtonName || hit->Name() == ButtonArea::ObjectName;
    });
    if (!kept) {
        area->Hide();
    }
}

void DeckScene::LateUpdate() {
    // The pop-up follows its card as the list scrolls.
    if (ButtonArea* area = buttonArea.Get(); area != nullptr && area->IsShown()) {
        area->Move();
    }
}

void DeckScene::RenderScroll(float initPosition) {
    // Comes before Reload because the row callbacks read data, and because it may itself leave
    // swap mode and so change the layout.
    CreateData();
    if (ButtonArea* area = buttonArea.Get()) {
        area->Hide();
    }
    if (auto* list = scrollView.Get()) {
        list->Reload(initPosition);
    }
}

void DeckScene::CreateData() {
    const auto game = DataCenter::data;
    // The decks are compared by pointer: the chosen monster waits only for the deck object it was
    // chosen for.
    if (IsSwapMode() && (game == nullptr || game->CurrentDeck() != swapDeck_)) {
        LeaveSwapMode();
    }
    // The null entries keep data in step with the rows: the first card sits at index PanelRows,
    // and in swap mode there is one entry per row, three in all.
    data.assign(PanelRows, nullptr);
    if (IsSwapMode()) {
        data.push_back(nullptr);
        return;
    }
    std::ranges::copy(GetMonsters(), std::back_inserter(data));
}

std::vector<std::shared_ptr<Monster>> DeckScene::GetMonsters() const {
    std::vector<std::shared_ptr<Monster>> free;
    const auto game = DataCenter::data;
    if (game == nullptr) {
        return free;
    }
    const auto deck = game->CurrentDeck();
    for (const auto& monster : game->Monsters()) {
        // A monster whose master is missing cannot be drawn, nor taken into battle.
        if (monster->Master() != nullptr && (deck == nullptr || !deck->IsJoinMonster(*monster))) {
            free.push_back(monster);
        }
    }
    Monster::Sort(free);
    return free;
}

int DeckScene::RowCount() const {
    if (IsSwapMode()) {
        return static_cast<int>(data.size());
    }
    // The lower bound of 1 keeps a zero from the template out of the division. Nine cards at four
    // a row give ceil(2.25) = 3, plus 2 panel rows and the empty one: 6 rows. No cards give 3.
    const int perRow = std::max(numberOfCellsPerRow, 1);
    const auto cards = static_cast<int>(data.size()) - PanelRows;
    // The started rows of cards, and one empty row after them.
    return static_cast<int>(std::ceil(static_cast<double>(cards) / perRow)) + PanelRows + 1;
}

DeckScene::Row DeckScene::KindOf(int row) const {
    if (row == 0) {
        return Row::Deck;
    }
    if (row == 1) {
        return Row::Sort;
    }
    return IsSwapMode() && row == PanelRows ? Row::Swap : Row::Cards;
}

float DeckScene::RowHeight(int row) const {
    switch (KindOf(row)) {
    case Row::Deck:
        return DeckRowHeight;
    case Row::Sort:
        return SortRowHeight;
    case Row::Swap:
        return SwapRowHeight;
    case Row::Cards:
        break;
    }
    return CardRowHeight;
}

int DeckScene::RowKind(int row) const {
    return static_cast<int>(KindOf(row));
}

engine::GameObject* DeckScene::MakeRowView(engine::GameObject& content, int kind) {
    // Indexed by the row kind, so the order must stay that of the Row enum.
    const std::string* prefabs[] = {&DeckPanelPrefab, &SortPanelPrefab, &CardSelectCellViewPrefab,
                                    &CardListCellViewPrefab};
    if (kind < 0 || kind >= static_cast<int>(std::size(prefabs))) {
        return nullptr;
    }
    return engine::templates::InstantiateAddress(GetWorld(), *prefabs[kind], &content);
}

void DeckScene::ShowRow(engine::GameObject& rowView, int row) {
    const auto tapCard = [this](EditCard& card) { TapDeckCard(card).BindTo(OwnerLifetime()).Forget(); };
    switch (KindOf(row)) {
    case Row::Deck:
        if (auto* panel = rowView.GetComponent<DeckPanel>()) {
            panel->Render(tapCard);
        }
        return;
    case Row::Sort:
        if (auto* panel = rowView.GetComponent<SortPanel>()) {
            panel->Render([this] { TapSort(); });
        }
        return;
    case Row::Swap:
        if (auto* swap = rowView.GetComponent<CardSelectCellView>()) {
            swap->Render(selectMonster, [this] {
                // The mode has to end first, or CreateData would build the swap row again.
                LeaveSwapMode();
                RenderScroll(0);
            });
            renderedCardSelectCellView = swap;
        }
        return;
    case Row::Cards:
        break;
    }
    rowView.SetName("Monster cell " + std::to_string(row));
    if (auto* cells = rowView.GetComponent<CardListCellView>()) {
        const auto perRow = static_cast<std::size_t>(std::max(numberOfCellsPerRow, 1));
        // With four a row, row 3 starts at 2 + 4 * 1 = 6. The empty last row starts at or past the
        // end of data, so SetData must accept such a start.
        cells->SetData(data, PanelRows + perRow * static_cast<std::size_t>(row - PanelRows), tapCard);
    }
}

void DeckScene::TapSort() {
    RenderScroll(0);
}

void DeckScene::ShowHelp() {
    const auto game = DataCenter::data;
    if (game == nullptr) {
        return;
    }
    // At most one help opens per call, and DeckEdit waits until both ShowDeck and GetMaxCard are
    // marked.
    if (!game->IsShowHelp(HelpBit::ShowDeck)) {
        Help::Show(GetWorld(), HelpBit::ShowDeck);
    } else if (!game->IsShowHelp(HelpBit::DeckEdit) && game->IsShowHelp(HelpBit::GetMaxCard)) {
        Help::Show(GetWorld(), HelpBit::DeckEdit);
    }
}

void DeckScene::EnterSwapMode(std::shared_ptr<Monster> monster) {
    selectMonster = std::move(monster);
    swapDeck_ = DataCenter::data != nullptr ? DataCenter::data->CurrentDeck() : nullptr;
}

void DeckScene::LeaveSwapMode() {
    selectMonster.reset();
    swapDeck_.reset();
    renderedCardSelectCellView = nullptr;
}
