#pragma once

#include <memory>
#include <vector>

class ChestMaster;
class GameData;
class MonsterMaster;

// The rules of buying cards from a chest for a saved game: the payment, the rarity roll with the
// super-rare guarantee counter, the pick among the monsters met so far and the grant with its castle
// experience. The chest screens run these and show the results.
class ChestDraw {
public:
    struct Card {
        std::shared_ptr<MonsterMaster> master;
        int castleExp = 0;
        // The card made a new monster.
        bool isNew = false;
    };

    // One purchase of one or ten cards: refused (nothing paid, nothing drawn) without a chest, with
    // no monster met yet, or when the payment is refused (its notice is shown). Each card is granted
    // before the next is drawn and counts one purchase of the chest; the castle then gains the
    // experience of all cards at once.
    static std::vector<Card> Buy(GameData& game, const std::shared_ptr<ChestMaster>& chest, int cardCount);
    // The same with the monsters met given; cardCount is 1 or 10.
    static std::vector<Card> Buy(GameData& game, const std::shared_ptr<ChestMaster>& chest, int cardCount,
                                 const std::vector<std::shared_ptr<MonsterMaster>>& metMonsters);

    // The gold for one or ten cards, after the game's purchases from the chest.
    static int GetPrice(const GameData& game, const ChestMaster& chest);
    static int Get10Price(const GameData& game, const ChestMaster& chest);
    // Pays one or ten cards; true when paid.
    static bool IsUseCost(GameData& game, const ChestMaster& chest);
    static bool IsUseCost10(GameData& game, const ChestMaster& chest);
    // The master of the next card; updates the guarantee counter. Null with no monster met.
    static std::shared_ptr<MonsterMaster>
    ChoiceRandomCard(GameData& game, const ChestMaster& chest,
                     const std::vector<std::shared_ptr<MonsterMaster>>& metMonsters);
    // Gives the player one card of the master and counts the purchase.
    static Card Grant(GameData& game, const ChestMaster& chest, const std::shared_ptr<MonsterMaster>& master);
    // The monsters of every enemy castle up to the player's stage.
    static std::vector<std::shared_ptr<MonsterMaster>> MetMonsters(const GameData& game);
};
