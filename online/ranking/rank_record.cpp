/*
 * Converts between the board's JSON and the Rank the game works with, in both directions by way of
 * backend::RankingEntry. Reading treats the record as a stranger's: it is parsed, matched with its
 * key, then clamped and filtered. Writing copies the fields as they are, without clamping. The
 * monster check is handed in, so reading itself does not depend on loaded content.
 */
#include "online/ranking/rank_record.h"

#include "backend/records/ranking_entry.h"
#include "engine/assets.h"
#include "state/config/settings.h"
#include "state/models/monster.h"
#include "state/util/util.h"

#include <algorithm>

namespace online {

namespace {

constexpr std::size_t MaxAssetNameCharacters = 64;

// An empty string stands for "not known". The length is tested first, so the check is never asked
// about a name of 65 characters or more.
std::string KnownMonsterOrNothing(std::string name, const MonsterCheck& isMonster) {
    return name.size() <= MaxAssetNameCharacters && isMonster(name) ? std::move(name) : std::string();
}

} // namespace

// Until the content is there, every name counts as unknown.
bool IsKnownMonster(std::string_view assetsName) {
    return engine::HasAssets() && Monster::IsKnownMasterName(assetsName);
}

std::optional<Rank> ReadRank(const std::string& key, const backend::Json& record,
                             const MonsterCheck& isMonster) {
    auto read = backend::RankingEntry::FromJson(record);
    if (const auto* problem = std::get_if<std::string>(&read)) {
        Util::DebugLog("A ranking entry is skipped: " + *problem);
        return std::nullopt;
    }
    backend::RankingEntry& entry = std::get<backend::RankingEntry>(read);
    // Compared before the id is moved out below. Arrange later finds the player's own entry by
    // this key, so key and id have to agree.
    if (entry.userId != key) {
        Util::DebugLog("A ranking entry is skipped: it is filed under another player's key");
        return std::nullopt;
    }
    Rank rank;
    rank.messageKey = key;
    rank.userId = std::move(entry.userId);
    rank.name = std::move(entry.name);
    // Keeps levels usable whatever was posted: 0 or -3 becomes 1, and anything above the maximum
    // becomes the maximum.
    rank.castleLeve = std::clamp(entry.castleLeve, 1, Settings::MaxCastleLevel);
    rank.attacks = entry.attacks;
    rank.maxAttacks = entry.maxAttacks;
    rank.monsterAssetsName = KnownMonsterOrNothing(std::move(entry.monsterAssetsName), isMonster);
    rank.monsterLevel = std::clamp(entry.monsterLevel, 1, Settings::MaxMonsterLevel);
    // A missing list becomes an empty one, so users of Rank need no test for it.
    rank.winList = std::move(entry.winList).value_or(std::vector<std::string>{});
    rank.postTime = entry.postTime;
    for (backend::RankingEntry::DeckMonster& monster : entry.decks) {
        std::string name = KnownMonsterOrNothing(std::move(monster.assetsName), isMonster);
        if (name.empty()) {
            Util::DebugLog("A ranking entry's deck names no known monster; that card is dropped");
            continue;
        }
        rank.decks.push_back({std::move(name), std::clamp(monster.level, 1, Settings::MaxMonsterLevel)});
    }
    rank.version = entry.version;
    return rank;
}

backend::Json RankRecord(const Rank& rank) {
    backend::RankingEntry entry;
    entry.userId = rank.userId;
    entry.name = rank.name;
    entry.castleLeve = rank.castleLeve;
    entry.attacks = rank.attacks;
    entry.maxAttacks = rank.maxAttacks;
    entry.monsterAssetsName = rank.monsterAssetsName;
    entry.monsterLevel = rank.monsterLevel;
    // The list is set even when it is empty, unlike in a record that left it out.
    entry.winList = rank.winList;
    entry.postTime = rank.postTime;
    for (const Rank::DeckMonster& monster : rank.decks) {
        entry.decks.push_back({monster.assetsName, monster.level});
    }
    entry.version = rank.version;
    return entry.ToJson();
}

} // namespace online
