/*
 * Sells chest cards: Buy takes the payment, draws and grants one card at a time, then adds the
 * castle experience of all cards together. A draw rolls a rarity, lets the guarantee counter raise
 * it, and picks among the monsters met so far. Each draw reads the owned monsters and the counter
 * that earlier cards changed, so drawing and granting must stay interleaved. A purchase without
 * cards means that nothing was sold.
 */
#include "state/rules/chest_draw.h"

#include "state/config/game_settings.h"
#include "state/masters/castle_data_master.h"
#include "state/masters/chest_master.h"
#include "state/masters/monster_master.h"
#include "state/models/castle.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/util/list_extension.h"
#include "state/util/util.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int TenDraw = 10;
constexpr int GuaranteeCount = 100;
constexpr int CatchUpPercent = 40;
constexpr int CatchUpMinLevel = 3;

// Returns the pointer the game itself holds, so Grant's changes land in the player's own monster;
// null when the kind is not owned.
std::shared_ptr<Monster> OwnedMonsterOf(const GameData& data, const MonsterMaster& master) {
    const auto found = std::ranges::find_if(
        data.monsters, [&master](const auto& monster) { return monster->IsSameKind(master); });
    return found != data.monsters.end() ? *found : nullptr;
}

Monster::Rare RollRarity(GameData& data, const ChestMaster& chest) {
    // The roll runs from 0 to 99. With normalRate 70 and rareRate 25, 0 to 69 is normal, 70 to 94
    // rare and 95 to 99 super-rare. Rates adding up to 100 leave no super-rare range and also skip
    // the gift of a first one below.
    const int roll = Util::Rand(100);
    const int normalAndRare = chest.normalRate + chest.rareRate;
    const auto byRate = [&] {
        return roll >= chest.normalRate ? Monster::Rare::Rare : Monster::Rare::Normal;
    };
    if (roll >= normalAndRare) {
        return Monster::Rare::SuperRare;
    }
    if (normalAndRare < 100) {
        // A chest that can give super-rare cards gives one first while the player owns none.
        // A monster whose master did not load has no rarity to read.
        const bool ownsSuperRare = std::ranges::any_of(data.monsters, [](const auto& monster) {
            return monster->Master() != nullptr && monster->GetRare() == Monster::Rare::SuperRare;
        });
        if (!ownsSuperRare) {
            return Monster::Rare::SuperRare;
        }
    }
    return byRate();
}

// The counter toward a guaranteed super-rare card, common to all chests.
Monster::Rare ApplyGuarantee(GameData& data, const ChestMaster& chest, Monster::Rare rolled) {
    int& counter = data.castle.buyMissingSuperRareCardCount;
    if (chest.superRareRate >= 100) {
        data.Save();
        return rolled;
    }
    if (rolled == Monster::Rare::SuperRare) {
        // A super-rare card, rolled or given as the first one, costs half the progress, rounded
        // down: 75 becomes 37.
        counter /= 2;
        data.Save();
        return rolled;
    }
    const int superRareShare = 100 - chest.rareRate - chest.normalRate;
    if (superRareShare < 1) {
        return rolled;
    }
    // A chest with a share of 5 adds 5 per miss, so from 0 the 20th miss in a row reaches 100 and
    // becomes super-rare. Subtracting keeps the excess: 98 + 5 = 103 leaves 3.
    counter += superRareShare;
    if (counter >= GuaranteeCount) {
        rolled = Monster::Rare::SuperRare;
        counter -= GuaranteeCount;
    }
    data.Save();
    return rolled;
}

ChestDraw::MonsterState StateOf(const std::shared_ptr<Monster>& monster) {
    if (!monster) {
        return {};
    }
    return {monster->Level(), monster->Count(), monster->NeedNextCardCount(), monster->NextLevelCountRate(),
            monster->IsMaxLevel()};
}

ChestDraw::CastleState StateOf(const Castle& castle) {
    return {castle.Level(), castle.Exp(), castle.ExpProgress(), castle.IsMaxLevel()};
}

} // namespace

int ChestDraw::Purchase::CastleExp() const {
    int total = 0;
    for (const Card& card : cards) {
        total += card.castleExp;
    }
    return total;
}

ChestDraw::Purchase ChestDraw::Buy(GameData& game, const std::shared_ptr<ChestMaster>& chest, int cardCount) {
    return Buy(game, chest, cardCount, MetMonsters(game));
}

ChestDraw::Purchase ChestDraw::Buy(GameData& game, const std::shared_ptr<ChestMaster>& chest, int cardCount,
                                   const std::vector<std::shared_ptr<MonsterMaster>>& metMonsters) {
    if (cardCount != 1 && cardCount != TenDraw) {
        throw std::invalid_argument("a chest sells 1 or 10 cards, not " + std::to_string(cardCount));
    }
    // Nothing to draw from: refused before anything is paid.
    if (!chest || metMonsters.empty()) {
        return {};
    }
    // These calls take the payment as well as test it, so they come after the refusals above and
    // only one of them runs per purchase.
    if (!(cardCount == TenDraw ? IsUseCost10(game, *chest) : IsUseCost(game, *chest))) {
        return {};
    }
    Purchase purchase;
    for (int i = 0; i < cardCount; ++i) {
        // Each card is granted before the next is drawn, so only the first can be the free one.
        purchase.cards.push_back(Grant(game, *chest, ChoiceRandomCard(game, *chest, metMonsters)));
    }
    // Grant only notes each card's experience in the card, so this state is still the one before
    // the gain; one addition then covers the whole purchase.
    purchase.castleBefore = StateOf(game.castle);
    game.castle.AddExpQuietly(purchase.CastleExp());
    purchase.castleAfter = StateOf(game.castle);
    // Only a new monster can raise the number owned. A single card is checked for that; a ten-draw
    // is taken as if it held one.
    const bool mayPassDeckSize = cardCount == TenDraw || purchase.cards.front().isNew;
    purchase.showGetMaxCardHelp = mayPassDeckSize && !game.IsShowHelp(HelpBit::GetMaxCard) &&
                                  static_cast<int>(game.monsters.size()) > GameSettings::MaxDeckMonsterCount;
    return purchase;
}

// The price depends on the chest's purchase count, which Grant updates for each card. Buy pays
// before the first Grant, so the cards of a purchase do not change its own price.
int ChestDraw::GetPrice(const GameData& game, const ChestMaster& chest) {
    return chest.GetPrice(game.castle.GetBuyChestCount(chest));
}

int ChestDraw::Get10Price(const GameData& game, const ChestMaster& chest) {
    return chest.Get10Price(game.castle.GetBuyChestCount(chest));
}

// Must choose between prayers and gold the same way as IsUseCost10, or its answer would not match
// the payment.
bool ChestDraw::CanPay10(const GameData& game, const ChestMaster& chest) {
    const int prayers = chest.Get10Prayer();
    return prayers != 0 ? game.GetPrayer() >= prayers : game.GetGold() >= Get10Price(game, chest);
}

bool ChestDraw::IsUseCost(GameData& game, const ChestMaster& chest) {
    return chest.IsPrayerChest() ? game.UsePrayer(chest.GetPrayer()) : game.UseGold(GetPrice(game, chest));
}

bool ChestDraw::IsUseCost10(GameData& game, const ChestMaster& chest) {
    const int prayers = chest.Get10Prayer();
    return prayers != 0 ? game.UsePrayer(prayers) : game.UseGold(Get10Price(game, chest));
}

std::shared_ptr<MonsterMaster>
ChestDraw::ChoiceRandomCard(GameData& game, const ChestMaster& chest,
                            const std::vector<std::shared_ptr<MonsterMaster>>& metMonsters) {
    if (metMonsters.empty()) {
        return nullptr;
    }
    const Monster::Rare rare = ApplyGuarantee(game, chest, RollRarity(game, chest));

    std::vector<std::shared_ptr<MonsterMaster>> same;
    std::ranges::copy_if(metMonsters, std::back_inserter(same),
                         [rare](const auto& master) { return master->rare == rare; });
    if (Util::RandSuccess(CatchUpPercent)) {
        // Catch-up: cards of monsters the player lacks or has left behind its best one.
        int bestLevel = 0;
        for (const auto& monster : game.monsters) {
            bestLevel = std::max(bestLevel, monster->Level());
        }
        // With a best level of 5, monsters not owned and those at level 4 or lower qualify, within
        // the rolled rarity only. Below a best level of 3, or when none is behind, the plain draw
        // follows.
        if (bestLevel >= CatchUpMinLevel) {
            std::vector<std::shared_ptr<MonsterMaster>> behind;
            std::ranges::copy_if(same, std::back_inserter(behind), [&game, bestLevel](const auto& master) {
                const auto owned = OwnedMonsterOf(game, *master);
                return !owned || owned->Level() < bestLevel;
            });
            if (!behind.empty()) {
                return ListExtension::GetAtRandom(behind);
            }
        }
    }
    // When no met monster has the rolled rarity, the draw is made from all met ones, so the card's
    // rarity may then differ from the roll.
    return ListExtension::GetAtRandom(same.empty() ? metMonsters : same);
}

ChestDraw::Card ChestDraw::Grant(GameData& game, const ChestMaster& chest,
                                 const std::shared_ptr<MonsterMaster>& master) {
    if (!master) {
        throw std::invalid_argument("a chest card needs a monster master");
    }
    Card card{master, 0, false, {}, {}};
    if (const auto owned = OwnedMonsterOf(game, *master)) {
        if (owned->Master() == nullptr) {
            // Its own master did not load; the card's is the same asset, so it can read its rules.
            owned->SetMasterNoSync(master);
        }
        card.before = StateOf(owned);
        if (owned->IsMaxLevel()) {
            // At the top level the copy is not counted; the card pays double castle experience
            // instead.
            card.castleExp = 2 * owned->CastleExp();
        } else {
            card.castleExp = owned->CastleExp();
            const int levelBefore = owned->Level();
            owned->AddCount(1);
            if (owned->Level() > levelBefore) {
                owned->LevelUp();
            }
        }
        card.after = StateOf(owned);
    } else {
        auto monster = Monster::Create(master);
        card.castleExp = monster->CastleExp();
        card.isNew = true;
        game.AddMonster(monster, 1);
        card.after = StateOf(monster);
    }
    // Runs once per card, so a ten-draw updates the chest's count ten times, which later prices
    // are based on.
    game.castle.AddBuyChestCount(chest);
    return card;
}

// A castle whose master did not load gives an empty list, which makes Buy refuse without taking
// payment.
std::vector<std::shared_ptr<MonsterMaster>> ChestDraw::MetMonsters(const GameData& game) {
    const Castle& castle = game.castle;
    const auto& master = castle.Master();
    return master ? master->GetAllMonsterMasters(castle.Attacks())
                  : std::vector<std::shared_ptr<MonsterMaster>>{};
}
