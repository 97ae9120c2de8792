#pragma once

#include <optional>
#include <string_view>

class GameData;

// Whether the player may go to battle, a stage's or a ranking one: the current deck holds eight
// monsters, or every owned one, and the player is not on the ban list.
class BattleEntry {
public:
    // The text key of why not ("NgMonsterCount", "NgData"), or nothing.
    static std::optional<std::string_view> Refusal(GameData& game);
};
