#pragma once

#include "backend/api/json.h"
#include "state/services/rank.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace online {

// Whether a monster asset name is the plain name ([A-Za-z0-9_]) of a monster master of the content.
using MonsterCheck = std::function<bool(std::string_view assetsName)>;

// A peer's board entry read field by field: a field left out keeps the entry's default, levels are
// clamped to the game's range, and a monster name that is not a known master's plain name is
// dropped (from the deck too, which then cannot be fought). Nothing, with one log line, for an
// entry the backend would refuse (wrong types, overlong texts, unknown keys) or one filed under
// another player's key.
std::optional<Rank> ReadRank(const std::string& key, const backend::Json& record,
                             const MonsterCheck& isMonster);

// The JSON the board stores for an entry; the key is not part of it.
backend::Json RankRecord(const Rank& rank);

// The content's check.
bool IsKnownMonster(std::string_view assetsName);

} // namespace online
