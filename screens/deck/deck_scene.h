#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/subject.h"
#include "engine/task.h"
#include "engine/ui/list_view.h"
#include "presentation/ui/screen_registration.h"
#include "screens/deck/button_area.h"

#include <memory>
#include <string>
#include <vector>

class CardSelectCellView;
class Deck;
class EditCard;
class Monster;

// The deck editor: one list whose first row is the current deck with its selector, the second the
// sort bar, and the others the owned monsters outside the deck, four a row with an empty row
// after them. A card's pop-up shows its detail, or adds it to the deck or removes it from there;
// adding to a full deck enters swap mode, where the list shows the chosen card in place of the
// card rows and a tap on a deck slot swaps it in.
class DeckScene final : public engine::Behaviour, public engine::ui::ListDataSource {
public:
    static const ScreenRegistration Registration;

    static constexpr int HelpDelayFrames = 10;
    // Row heights in the list's row units.
    static constexpr float DeckRowHeight = 420;
    static constexpr float SortRowHeight = 60;
    static constexpr float SwapRowHeight = 200;
    static constexpr float CardRowHeight = 135;
    // The rows before the card rows: the deck and the sort bar.
    static constexpr int PanelRows = 2;
    enum class Row { Deck = 0, Sort = 1, Swap = 2, Cards = 3 };

    // The row templates' addresses.
    std::string DeckPanelPrefab;
    std::string SortPanelPrefab;
    std::string CardSelectCellViewPrefab;
    std::string CardListCellViewPrefab;
    engine::Ref<engine::ui::ListView> scrollView;
    engine::Ref<ButtonArea> buttonArea;
    // The monster chosen for a full deck; set means swap mode. The monster, not its card: the card
    // rows' views are reused as the list scrolls.
    std::shared_ptr<Monster> selectMonster;
    int numberOfCellsPerRow = 4;
    engine::Ref<CardSelectCellView> renderedCardSelectCellView;
    // Two placeholders for the deck and sort rows, then one for the swap row in swap mode, or
    // else the monsters of the card rows.
    std::vector<std::shared_ptr<Monster>> data;

    // Any sender asks the deck screen to rebuild its list.
    static engine::Subject<bool>& RenderDeck();

    // Rebuilds the rows and reloads the list at the position (0 its start); the pop-up closes.
    void RenderScroll(float initPosition = 0);
    void CreateData();
    // The owned monsters outside the current deck, in the stored card order.
    std::vector<std::shared_ptr<Monster>> GetMonsters() const;
    // A card of the deck row or the card rows: its pop-up, or in swap mode the swap.
    engine::Task<> TapDeckCard(EditCard& editCard);
    void TapEditCard(ButtonArea::Kind kind, EditCard& editCard);
    void TapSort();
    void ShowHelp();
    bool IsSwapMode() const { return selectMonster != nullptr; }

    int RowCount() const override;
    float RowHeight(int row) const override;
    int RowKind(int row) const override;
    engine::GameObject* MakeRowView(engine::GameObject& content, int kind) override;
    void ShowRow(engine::GameObject& rowView, int row) override;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Row KindOf(int row) const;
    void EnterSwapMode(std::shared_ptr<Monster> monster);
    void LeaveSwapMode();
    // The deck swap mode was entered on; a deck switch leaves the mode.
    std::shared_ptr<Deck> swapDeck_;
};
