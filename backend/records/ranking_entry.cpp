/*
 * Converts a ranking entry between JSON and its struct, and orders two entries by strength.
 * FromJson reads through one RecordReader for the entry and a fresh one for each deck element. As
 * a reader keeps its first problem and treats later reads as absent fields, FromJson can read
 * straight through and ask for the problem once at the end. The caller gets either a complete
 * entry or the text of that problem.
 */
#include "backend/records/ranking_entry.h"

#include "backend/records/record_limits.h"
#include "backend/records/record_reader.h"

namespace backend {

std::variant<RankingEntry, std::string> RankingEntry::FromJson(const Json& record) {
    RankingEntry entry;
    // Has to name each key that ToJson writes, otherwise an entry written here would be refused
    // when read back.
    RecordReader reader(record, "ranking entry",
                        {"userId", "name", "castleLeve", "attacks", "maxAttacks", "monsterAssetsName",
                         "monsterLevel", "winList", "postTime", "decks", "version"});
    reader.Text("userId", entry.userId, record_limits::UserIdCharacters);
    reader.Text("name", entry.name, record_limits::NameCharacters);
    reader.Int32("castleLeve", entry.castleLeve);
    reader.Int32("attacks", entry.attacks);
    reader.Int32("maxAttacks", entry.maxAttacks);
    reader.Text("monsterAssetsName", entry.monsterAssetsName, record_limits::AssetNameCharacters);
    reader.Int32("monsterLevel", entry.monsterLevel);
    reader.TextList("winList", entry.winList, record_limits::WinListEntries, record_limits::UserIdCharacters);
    reader.Int64("postTime", entry.postTime);
    if (const Json* decks = reader.List("decks", record_limits::DeckMonsters)) {
        for (const Json& element : *decks) {
            RankingEntry::DeckMonster monster;
            RecordReader monsterReader(element, "deck monster", {"assetsName", "level"});
            monsterReader.Text("assetsName", monster.assetsName, record_limits::AssetNameCharacters);
            monsterReader.Int32("level", monster.level);
            if (monsterReader.Problem()) {
                // The inner reader keeps its own problem, so it has to be carried over to the
                // outer one. A level of "x" gives: ranking entry: "decks": deck monster: "level"
                // is not a whole number.
                reader.Fail("ranking entry: \"decks\": " + *monsterReader.Problem());
                break;
            }
            entry.decks.push_back(std::move(monster));
        }
    }
    reader.Int32("version", entry.version);
    if (reader.Problem()) {
        return *reader.Problem();
    }
    return entry;
}

Json RankingEntry::ToJson() const {
    Json record{{"userId", userId},
                {"name", name},
                {"castleLeve", castleLeve},
                {"attacks", attacks},
                {"maxAttacks", maxAttacks},
                {"monsterAssetsName", monsterAssetsName},
                {"monsterLevel", monsterLevel}};
    // An empty list is still written as [], so "no list" and "an empty list" stay distinct after a
    // round trip.
    if (winList) {
        record["winList"] = *winList;
    }
    record["postTime"] = postTime;
    Json deckList = Json::array();
    for (const DeckMonster& monster : decks) {
        deckList.push_back(Json{{"assetsName", monster.assetsName}, {"level", monster.level}});
    }
    record["decks"] = std::move(deckList);
    record["version"] = version;
    return record;
}

// Entries equal in all three values give false both ways, as a sort comparator must.
bool RankingEntry::Stronger(const RankingEntry& a, const RankingEntry& b) {
    if (a.attacks != b.attacks) {
        return a.attacks > b.attacks;
    }
    if (a.maxAttacks != b.maxAttacks) {
        return a.maxAttacks > b.maxAttacks;
    }
    return a.postTime < b.postTime;
}

} // namespace backend
