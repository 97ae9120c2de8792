#pragma once

#include "engine/vector.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace tools::battle {

enum class Side { Player, Enemy };

// One headless battle to run: the map, both castles, who summons what and when.
struct BattleScenario {
    struct Card {
        std::string monster;
        int level = 1;
    };
    // A unit placed at a time, bypassing the summon points.
    struct Spawn {
        double time = 0;
        Side side = Side::Player;
        Card card;
        int count = 1;
        engine::Vector2 at;
    };
    // The player summons this card of the hand at this point, when the points allow.
    struct Tap {
        double time = 0;
        int card = 0;
        engine::Vector2 at;
    };

    std::vector<engine::Vector2> outline{{0, 0}, {12, 0}, {12, 24}, {0, 24}};
    std::vector<std::vector<engine::Vector2>> obstacles;
    engine::Vector2 playerCastleAt{6, 2};
    engine::Vector2 enemyCastleAt{6, 22};
    int playerCastleLevel = 1;
    int enemyCastleLevel = 1;
    std::vector<Card> playerDeck;
    // A posted opponent deck; or else an enemy castle master that summons its groups.
    std::vector<Card> enemyDeck;
    std::string enemyCastleMaster;
    std::uint32_t seed = 1;
    float dt = 1.0f / 64.0f;
    double duration = 300;
    // A bot summons the side's deck in turn by its points.
    bool playerBot = false;
    bool enemyBot = false;
    std::vector<Tap> taps;
    std::vector<Spawn> spawns;

    // Nothing, with the reason, for a record that is not a usable scenario.
    static std::optional<BattleScenario> FromJson(const nlohmann::json& record, std::string& error);
};

} // namespace tools::battle
