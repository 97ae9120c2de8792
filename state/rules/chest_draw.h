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
    // An owned monster's cards as they stood; level 0 for a monster not owned.
    struct MonsterState {
        int level = 0;
        int count = 0;
        int needNextCardCount = 0;
        float nextLevelCountRate = 0;
        bool isMaxLevel = false;
    };
    struct Card {
        std::shared_ptr<MonsterMaster> master;
        int castleExp = 0;
        // The card made a new monster.
        bool isNew = false;
        // The monster of the card's kind just before and just after the card.
        MonsterState before;
        MonsterState after;

        bool IsLevelUp() const { return !isNew && after.level > before.level; }
    };
    struct CastleState {
        int level = 0;
        int exp = 0;
        float expProgress = 0;
        bool isMaxLevel = false;
    };
    // What one purchase did: the cards in the order drawn, and the castle before and after their
    // experience. The castle's level-up and the help are left for the caller to show once it has
    // shown the cards.
    struct Purchase {
        std::vector<Card> cards;
        CastleState castleBefore;
        CastleState castleAfter;
        // The purchase took the player past a deck's worth of monsters for the first time: the
        // help on it is due once the cards have shown.
        bool showGetMaxCardHelp = false;

        // Nothing paid, nothing drawn.
        bool IsRefused() const { return cards.empty(); }
        bool IsCastleLevelUp() const { return castleAfter.level > castleBefore.level; }
        int CastleExp() const;
    };

    // One purchase of one or ten cards, done at once: refused (nothing paid, nothing drawn) without a
    // chest, with no monster met yet, or when the payment is refused (its notice is shown). Each card
    // is granted before the next is drawn and counts one purchase of the chest; the castle then gains
    // the experience of all cards at once.
    static Purchase Buy(GameData& game, const std::shared_ptr<ChestMaster>& chest, int cardCount);
    // The same with the monsters met given; cardCount is 1 or 10.
    static Purchase Buy(GameData& game, const std::shared_ptr<ChestMaster>& chest, int cardCount,
                        const std::vector<std::shared_ptr<MonsterMaster>>& metMonsters);

    // The gold for one or ten cards, after the game's purchases from the chest.
    static int GetPrice(const GameData& game, const ChestMaster& chest);
    static int Get10Price(const GameData& game, const ChestMaster& chest);
    // Whether the game can pay ten cards now, asking nothing.
    static bool CanPay10(const GameData& game, const ChestMaster& chest);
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
