/*
 * Draws one row of the ranking board and opens the poster's deck when its button is tapped. Start
 * wires the button once, while Render stores the entry and redraws the row, so a tap acts on the
 * entry drawn last. Drawing is not free of side effects: RenderMarks can remove a poster from the
 * player's win list and save the game.
 */
#include "screens/ranking/rank_cell_view.h"

#include "engine/game_object.h"
#include "engine/templates/component_registry.h"
#include "presentation/ui/button_extensions.h"
#include "presentation/ui/game_object_extentions.h"
#include "screens/ranking/ranking_deck_dialog.h"
#include "state/config/settings.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"

#include <algorithm>

namespace {

// A list that was never set counts as holding nothing. A true result therefore also proves that
// the optional has a value.
bool Holds(const std::optional<std::vector<std::string>>& list, const std::string& id) {
    return list && std::ranges::find(*list, id) != list->end();
}

} // namespace

void RankCellView::Start() {
    if (nameText) {
        // A poster's name is that player's own words.
        nameText->supportRichText = false;
    }
    if (deckButton) {
        ButtonExtensions::OnClickWithNgDouble(*deckButton, *this, [this] {
            // The entry is read at the tap, not when the button is wired, so a row drawn again
            // with another entry opens the right deck. A row without an entry ignores the tap.
            if (rank != nullptr && rank->CanBeFought()) {
                RankingDeckDialog::Show(GetWorld(), rank);
            }
        });
    }
}

void RankCellView::Render(const std::shared_ptr<Rank>& shown, int ranking) {
    rank = shown;
    const std::shared_ptr<GameData> game = DataCenter::data;
    if (rank == nullptr || game == nullptr) {
        return;
    }
    if (nameText) {
        // Set here as well as in Start, so the name is plain text whichever of the two runs first.
        nameText->supportRichText = false;
        nameText->SetText(rank->name);
        const bool banned = Holds(game->ngChatIds, rank->userId);
        // The player's own colour wins over the banned one, and the banned colour shows only
        // outside production mode. In production a banned poster looks like the others.
        nameText->color = rank->userId == game->userId.value_or("") ? OwnColor
                          : banned && !Settings::ProductionMode     ? BannedColor
                                                                    : OtherColor;
    }
    // Both are hidden first so that nothing stays from an earlier drawing: a row that showed place
    // 2 and now shows place 7 must lose its medal.
    GameObjectExtentions::SetActive(rankImage, false);
    GameObjectExtentions::SetActive(rankText, false);
    const std::string* medal = ranking == 1   ? &rank1Sprite
                               : ranking == 2 ? &rank2Sprite
                               : ranking == 3 ? &rank3Sprite
                                              : nullptr;
    // Places 1 to 3 use the medal image and place 4 onwards the number. If the image reference is
    // empty, a top place falls back to its number.
    if (medal != nullptr && rankImage) {
        GameObjectExtentions::SetActive(rankImage, true);
        rankImage->sprite = *medal;
    } else if (rankText) {
        GameObjectExtentions::SetActive(rankText, true);
        rankText->SetText(std::to_string(ranking));
    }
    if (attackText) {
        attackText->SetText(Localization::MultiLine::Get("Attacks", localize) + ": " +
                            std::to_string(rank->attacks) + "/" + std::to_string(rank->maxAttacks));
    }
    if (winText) {
        winText->SetText(Localization::MultiLine::Get("Win", localize) + ": " +
                         std::to_string(rank->winList.size()));
    }
    RenderMarks(*game);
    if (showMonsterCard) {
        showMonsterCard->Render(rank->monsterAssetsName, rank->monsterLevel);
    }
}

// Reads rank without a test, so it must be called after Render has ruled out null. At most one
// mark ends up shown, and the poster's win over the player takes precedence.
void RankCellView::RenderMarks(GameData& game) {
    GameObjectExtentions::SetActive(winMark, false);
    GameObjectExtentions::SetActive(loseMark, false);
    const std::string own = game.userId.value_or("");
    // Without a user id the player cannot be matched as beaten, so an empty id goes on to the win
    // mark.
    if (!own.empty() && rank->HasBeaten(own)) {
        if (Holds(game.rankBattleWinList, rank->userId)) {
            // Holds has just proved that the list exists. std::erase removes every copy of the id,
            // and the game is saved only when something was removed, so later drawings do not save
            // again.
            std::erase(*game.rankBattleWinList, rank->userId);
            game.Save();
        }
        GameObjectExtentions::SetActive(loseMark, true);
        return;
    }
    GameObjectExtentions::SetActive(winMark, Holds(game.rankBattleWinList, rank->userId));
}

// Called from RankingDialog's registration, since the row has no registration object of its own.
void RankCellView::Register(engine::templates::ComponentRegistry& registry) {
    registry.Register<RankCellView>("RankCellView", [](engine::templates::FieldTable<RankCellView>& table) {
        table.Reference("rankImage", &RankCellView::rankImage)
            .Reference("rankText", &RankCellView::rankText)
            .Reference("showMonsterCard", &RankCellView::showMonsterCard)
            .Reference("nameText", &RankCellView::nameText)
            .Reference("attackText", &RankCellView::attackText)
            .Reference("winText", &RankCellView::winText)
            .Reference("winMark", &RankCellView::winMark)
            .Reference("loseMark", &RankCellView::loseMark)
            .Media("rank1Sprite", &RankCellView::rank1Sprite)
            .Media("rank2Sprite", &RankCellView::rank2Sprite)
            .Media("rank3Sprite", &RankCellView::rank3Sprite)
            .Reference("deckButton", &RankCellView::deckButton)
            .Field("localize", &RankCellView::localize);
    });
}
