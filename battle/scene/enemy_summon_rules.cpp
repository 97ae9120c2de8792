/*
 * Holds the rules for enemy summons: which deck monster comes next, where it appears and which
 * parts of a posted opponent are kept. The functions keep no state; callers own the deck and the
 * list of remembered monsters.
 */
#include "battle/scene/enemy_summon_rules.h"

#include "state/util/list_extension.h"
#include "state/util/util.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace battle {

namespace {

constexpr int MaxDraws = 100;
constexpr int MinLevel = 1;
constexpr int MaxLevel = 18;
constexpr std::size_t MaxDeck = 8;

bool IsPlainName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        // isalnum is undefined for negative values, which a plain char may hold, hence the cast.
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
    });
}

int ClampLevel(int level, const std::string& what) {
    const int clamped = std::clamp(level, MinLevel, MaxLevel);
    if (clamped != level) {
        Util::DebugLog("The opponent's " + what + " level " + std::to_string(level) + " is clamped to " +
                       std::to_string(clamped));
    }
    return clamped;
}

} // namespace

std::shared_ptr<Monster> RankSummonOrder::PickNext(const std::vector<std::shared_ptr<Monster>>& deck,
                                                   const std::vector<std::shared_ptr<Monster>>& remembered) {
    std::vector<std::shared_ptr<Monster>> free;
    for (const auto& monster : deck) {
        // Compares pointers, so two separate objects of the same kind count as different monsters.
        if (std::find(remembered.begin(), remembered.end(), monster) == remembered.end()) {
            free.push_back(monster);
        }
    }
    return free.empty() ? nullptr : ListExtension::GetAtRandom(free);
}

void RankSummonOrder::Remember(std::vector<std::shared_ptr<Monster>>& remembered,
                               std::shared_ptr<Monster> monster) {
    remembered.push_back(std::move(monster));
    if (remembered.size() > Remembered) {
        remembered.erase(remembered.begin());
    }
}

engine::Vector2 EnemySummonPosition(engine::Vector2 castle, float summonRange) {
    const int bound = static_cast<int>(summonRange);
    engine::Vector2 position = castle;
    // Starts beyond the range so that the first draw happens. With a range of 5, (-5, -5) lies
    // about 7.07 away and is redrawn, while (3, -4) is exactly 5 and accepted.
    float distance = 2 * summonRange;
    for (int draw = 0; draw < MaxDraws && distance > summonRange; ++draw) {
        const int u = Util::Rand(-bound, bound);
        const int v = Util::Rand(-bound, bound);
        position = {castle.x + static_cast<float>(u), castle.y + static_cast<float>(v)};
        distance = std::hypot(position.x - castle.x, position.y - castle.y);
    }
    return position;
}

Opponent SanitizeOpponent(Opponent posted, const std::function<bool(std::string_view)>& exists) {
    posted.castleLevel = ClampLevel(posted.castleLevel, "castle");
    std::vector<Opponent::Card> kept;
    for (Opponent::Card& card : posted.deck) {
        // Counts kept cards, not posted ones: if two of ten are dropped early, the other eight all
        // stay.
        if (kept.size() == MaxDeck) {
            Util::DebugLog("The opponent's deck holds more than eight monsters; the rest are dropped");
            break;
        }
        // Runs before the lookup and the messages that contain the name, so both see only plain
        // names.
        if (!IsPlainName(card.monsterName)) {
            Util::DebugLog("The opponent's deck names a monster in other characters than letters, digits and "
                           "'_'; it is dropped");
            continue;
        }
        // Without a lookup function every card is dropped.
        if (!exists || !exists(card.monsterName)) {
            Util::DebugLog("The opponent's monster " + card.monsterName + " is no monster and is dropped");
            continue;
        }
        card.level = ClampLevel(card.level, card.monsterName);
        kept.push_back(std::move(card));
    }
    posted.deck = std::move(kept);
    return posted;
}

} // namespace battle
