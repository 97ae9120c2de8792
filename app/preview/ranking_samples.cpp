/*
 * Opens the ranking dialogs over a fixed board of five rivals. OpenSampleRanking first fills the
 * game data with a sample player, then installs a ranking service that answers from the board, and
 * shows the dialog last, so that it finds both in place.
 */
#include "app/preview/ranking_samples.h"

#include "screens/ranking/ranking_deck_dialog.h"
#include "screens/ranking/ranking_dialog.h"
#include "state/models/game_data.h"
#include "state/services/services.h"
#include "state/startup/data_center.h"

#include <array>

namespace app {
namespace {

constexpr const char* PlayerId = "sample-player";
constexpr std::array<const char*, 8> Deck{"Dragon", "Goblin", "Wolf", "Slime",
                                          "Troll",  "Harpy",  "Ogre", "Imp"};

std::shared_ptr<Rank> Poster(std::string id, std::string name, int attacks, int maxAttacks,
                             const char* monster) {
    auto rank = std::make_shared<Rank>();
    // The id is copied here before the next line moves it away; swapping the two would leave the
    // key without its text.
    rank->messageKey = id;
    rank->userId = std::move(id);
    rank->name = std::move(name);
    rank->castleLeve = 9;
    rank->attacks = attacks;
    rank->maxAttacks = maxAttacks;
    rank->monsterAssetsName = monster;
    rank->monsterLevel = 12;
    for (std::size_t i = 0; i < Deck.size(); ++i) {
        // Numbers the deck's cards upwards from 6, so Dragon gets 6 and Imp, the eighth, gets 13.
        rank->decks.push_back({Deck[i], 6 + static_cast<int>(i)});
    }
    return rank;
}

// Answers every ask with the sample board.
class SampleRanking final : public services::RankingPort {
public:
    SampleRanking() {
        board_ = {Poster("rival-1", "Tomoe", 64, 70, "Dragon"),
                  Poster("rival-2", "Caballero de la Noche", 40, 52, "Troll"),
                  Poster("rival-3", "龍の城", 21, 21, "Griffin"),
                  Poster("rival-4", "WWWWWWWWWWWWWWWWWWWW", 12, 30, "Slime"),
                  Poster("rival-5", "小明", 11, 11, "Goblin")};
        // The indexes follow the order of the list above: rival-1 holds wins over the player and
        // rival-3, and rival-3 a win over rival-5.
        board_[0]->winList = {PlayerId, "rival-3"};
        board_[2]->winList = {"rival-5"};
    }
    void Post() override {}
    engine::Task<std::optional<services::RankList>> GetRanks() override { co_return board_; }
    // A fixed place, not worked out from the board, which has no entry for the player.
    engine::Task<std::optional<int>> GetSelfRanking() override { co_return 4; }
    void ForgetWinOverPlayer(const std::string& /*opponentUserId*/) override {}

    const services::RankList& Board() const { return board_; }

private:
    services::RankList board_;
};

// Built on first use and kept until the program ends, so the installed service stays valid after
// OpenSampleRanking returns.
SampleRanking& Sample() {
    static SampleRanking sample;
    return sample;
}

} // namespace

bool OpenSampleRanking(engine::World& world, std::string_view dialog) {
    // Other names are turned away before the game data is touched, because the caller goes on to
    // try further samples with them.
    if (dialog != "RankingDialog" && dialog != "RankingDeckDialog") {
        return false;
    }
    DataCenter::data = std::make_shared<GameData>();
    DataCenter::data->userId = PlayerId;
    DataCenter::data->castle.AddReward(12, 0, 0, true);
    DataCenter::data->rankBattleWinList = std::vector<std::string>{"rival-2", "rival-4"};
    services::Services::Install(Sample());
    if (dialog == "RankingDialog") {
        RankingDialog::Show(world);
    } else {
        // Entry 1 is rival-2, one of the two rivals in the player's own win list set above.
        RankingDeckDialog::Show(world, Sample().Board()[1]);
    }
    return true;
}

} // namespace app
