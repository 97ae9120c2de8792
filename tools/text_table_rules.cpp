/*
 * Checks a fixed list of text tables for repeated keys, missing languages and missing required
 * keys. For each table, CheckEntries walks the one-line and then the multi-line entries,
 * collecting their keys in one set. CheckTextTables then compares that set with the keys Required
 * names for the table.
 */
#include "tools/text_table_rules.h"

#include "tools/localized_text_check.h"

#include <set>
#include <string_view>
#include <vector>

namespace {

struct RequiredKeys {
    std::string_view table;
    std::vector<std::string_view> keys;
};

// Built once, on the first call; the views point at string literals and so stay valid. A table
// with an empty key list still has its entries checked.
const std::vector<RequiredKeys>& Required() {
    static const std::vector<RequiredKeys> required = {
        {"Localize/System",
         {"GoldNotEnough", "PrayerNotEnough", "WoodNotEnough", "NotNetwork", "RecoveryAttackCountTitle",
          "RecoveryAttackCount", "MineMax", "NormalChannel", "NormalChanelDescription"}},
        {"Localize/Equip",
         {"Normal", "Rare", "SuperRare", "Damage", "RangeDamage", "AddDamage", "HP", "AttackSpeed",
          "AfterAttackWaitTime", "Range", "MoveSpeed", "Target", "UnitCount", "DeathBombDamage",
          "DeathRupture", "TargetGround", "TargetFly", "TargetBoth", "TargetBuilding"}},
        {"Localize/Common", {}},
        {"Localize/Help", {}},
    };
    return required;
}

template <class Entry>
void CheckEntries(const std::vector<Entry>& entries, const char* list, const std::string& file,
                  std::set<std::string>& keys, Violations& out) {
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const auto& entry = entries[index];
        // An entry without a key is skipped but still counts in the index, so "multiLine[2]" is
        // the third entry of the list as stored.
        if (entry.key.empty()) {
            continue;
        }
        const std::string field = std::string(list) + "[" + std::to_string(index) + "]";
        // The set carries over from the one-line to the multi-line call, so a key used in both
        // lists is reported at its multi-line entry. A repeated entry still has its languages
        // checked.
        if (!keys.insert(entry.key).second) {
            out.push_back({file, field + ".key", "repeats the key " + entry.key});
        }
        CheckLanguages(entry.LCValue, file, field + ".LCValue", out);
    }
}

} // namespace

void CheckTextTables(const ContentPack& pack, Violations& out) {
    for (const auto& [name, keys] : Required()) {
        const LocalizeMaster* table = pack.Table(name);
        // A table that is not found adds no violations here, not even for its required keys.
        if (table == nullptr) {
            continue;
        }
        const std::string file = ContentPack::BuiltInFileOf(name);
        std::set<std::string> present;
        CheckEntries(table->oneLine, "oneLine", file, present, out);
        CheckEntries(table->multiLine, "multiLine", file, present, out);
        // Both lists must have been read by now, as a required key may stand in either.
        for (std::string_view key : keys) {
            if (!present.contains(std::string(key))) {
                out.push_back({file, "keys", "lacks the key " + std::string(key)});
            }
        }
    }
}
