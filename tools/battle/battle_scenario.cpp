/*
 * Reads a battle scenario from JSON and checks each field's type and range on the way. FromJson
 * walks the record and hands the pieces to small readers, which throw BadField with the path of
 * the offending field; it catches that and JSON library errors alike and turns them into the error
 * text. Each reader receives the path so far and extends it, so a message can point at something
 * like "taps[2].at". The first problem ends the parse.
 */
#include "tools/battle/battle_scenario.h"

#include "state/config/settings.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <type_traits>

namespace tools::battle {

namespace {

using nlohmann::json;

// Thrown inside the parse and turned into the error text: a field path and what is wrong.
struct BadField : std::runtime_error {
    using std::runtime_error::runtime_error;
};

engine::Vector2 Point(const json& value, const std::string& path) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        throw BadField(path + ": a point is [x, y]");
    }
    // Finiteness is tested after the conversion to float: 1e300 is a valid JSON number but becomes
    // infinite here.
    const engine::Vector2 point{value[0].get<float>(), value[1].get<float>()};
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
        throw BadField(path + ": not a finite point");
    }
    return point;
}

// An empty list is accepted and gives an empty polygon; a bad point is reported with its index,
// such as "map.outline[2]".
std::vector<engine::Vector2> Polygon(const json& value, const std::string& path) {
    if (!value.is_array()) {
        throw BadField(path + ": a polygon is a list of points");
    }
    std::vector<engine::Vector2> points;
    for (std::size_t i = 0; i < value.size(); ++i) {
        points.push_back(Point(value[i], path + "[" + std::to_string(i) + "]"));
    }
    return points;
}

// Streaming prints limits briefly, "0.001" where std::to_string would give "0.001000".
template <class T> std::string Shown(T value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Reads an optional number: a missing key gives the fallback, but a present one must have the
// right type and lie within min and max, both included. The path is put directly before the key,
// so it must be empty or end with a dot.
template <class T>
T Number(const json& record, const char* key, T fallback, T min, T max, const std::string& path) {
    if (!record.contains(key)) {
        return fallback;
    }
    const json& value = record[key];
    // For integer types even 2.0 is refused, as JSON stores it as a floating-point number.
    if (std::is_integral_v<T> ? !value.is_number_integer() : !value.is_number()) {
        throw BadField(path + key + (std::is_integral_v<T> ? ": not a whole number" : ": not a number"));
    }
    const double number = value.get<double>();
    // The range is tested on the double before the cast, so a huge value cannot overflow T. The
    // negated form also turns away a NaN, for which both comparisons are false.
    if (!(number >= static_cast<double>(min) && number <= static_cast<double>(max))) {
        throw BadField(path + key + ": out of range " + Shown(min) + " to " + Shown(max));
    }
    return static_cast<T>(number);
}

// Unlike Number there is no fallback: a missing key and a value of another type give the same
// error.
std::string Text(const json& record, const char* key, const std::string& path) {
    if (!record.contains(key) || !record[key].is_string()) {
        throw BadField(path + key + ": a text is needed");
    }
    return record[key].get<std::string>();
}

// A bare name is short for a level 1 card. The object form must name its monster, while its level
// may be left out and is then 1 as well.
BattleScenario::Card CardOf(const json& value, const std::string& path) {
    if (value.is_string()) {
        return {value.get<std::string>(), 1};
    }
    if (!value.is_object()) {
        throw BadField(path + ": a card is a monster name or {monster, level}");
    }
    return {Text(value, "monster", path + "."),
            Number<int>(value, "level", 1, 1, Settings::MaxMonsterLevel, path + ".")};
}

// A missing deck is no error and equals an empty list.
std::vector<BattleScenario::Card> Deck(const json& record, const char* key) {
    std::vector<BattleScenario::Card> deck;
    if (!record.contains(key)) {
        return deck;
    }
    if (!record[key].is_array()) {
        throw BadField(std::string(key) + ": a deck is a list of cards");
    }
    for (std::size_t i = 0; i < record[key].size(); ++i) {
        deck.push_back(CardOf(record[key][i], std::string(key) + "[" + std::to_string(i) + "]"));
    }
    return deck;
}

Side SideOf(const json& record, const std::string& path) {
    const std::string side = Text(record, "side", path);
    if (side != "player" && side != "enemy") {
        throw BadField(path + "side: \"player\" or \"enemy\"");
    }
    return side == "player" ? Side::Player : Side::Enemy;
}

} // namespace

// Error is written only on failure, when the result is empty. The scenario is built in a local, so
// a caller never sees a half-read one.
std::optional<BattleScenario> BattleScenario::FromJson(const json& record, std::string& error) {
    try {
        if (!record.is_object()) {
            throw BadField("the scenario is a JSON object");
        }
        BattleScenario scenario;
        // The map and each of its parts are optional; what is left out keeps the default of
        // BattleScenario.
        if (record.contains("map")) {
            const json& map = record["map"];
            if (!map.is_object()) {
                throw BadField("map: an object");
            }
            if (map.contains("outline")) {
                scenario.outline = Polygon(map["outline"], "map.outline");
            }
            if (map.contains("obstacles")) {
                if (!map["obstacles"].is_array()) {
                    throw BadField("map.obstacles: a list of polygons");
                }
                for (std::size_t i = 0; i < map["obstacles"].size(); ++i) {
                    scenario.obstacles.push_back(
                        Polygon(map["obstacles"][i], "map.obstacles[" + std::to_string(i) + "]"));
                }
            }
            if (map.contains("playerCastle")) {
                scenario.playerCastleAt = Point(map["playerCastle"], "map.playerCastle");
            }
            if (map.contains("enemyCastle")) {
                scenario.enemyCastleAt = Point(map["enemyCastle"], "map.enemyCastle");
            }
        }
        // Top-level fields pass an empty path, so their errors start with the key itself.
        scenario.playerCastleLevel =
            Number<int>(record, "playerCastleLevel", 1, 1, Settings::MaxCastleLevel, "");
        scenario.enemyCastleLevel =
            Number<int>(record, "enemyCastleLevel", 1, 1, Settings::MaxCastleLevel, "");
        scenario.playerDeck = Deck(record, "playerDeck");
        scenario.enemyDeck = Deck(record, "enemyDeck");
        if (record.contains("enemyCastle")) {
            scenario.enemyCastleMaster = Text(record, "enemyCastle", "");
        }
        scenario.seed = Number<std::uint32_t>(record, "seed", 1, 0, UINT32_MAX, "");
        // The lower limit is above zero, so a time step of 0 is refused, while a duration of 0 is
        // allowed.
        scenario.dt = Number<float>(record, "dt", 1.0f / 64.0f, 0.001f, 0.5f, "");
        scenario.duration = Number<double>(record, "duration", 300, 0, 3600, "");
        if (record.contains("bot")) {
            const json& bot = record["bot"];
            // A bot entry of the wrong type makes the JSON library throw, so this error carries
            // the library's wording instead of a field path.
            scenario.playerBot = bot.value("player", false);
            scenario.enemyBot = bot.value("enemy", false);
        }
        // The contains test must come first: on a constant record, indexing a missing key is not
        // allowed. Without taps the loop simply does not run.
        for (std::size_t i = 0; record.contains("taps") && i < record["taps"].size(); ++i) {
            const json& tap = record["taps"][i];
            const std::string path = "taps[" + std::to_string(i) + "].";
            // A tap without "at" passes a null to Point, which refuses it, so the position is
            // required while time and card default to 0. The card is an index from 0 to 3.
            scenario.taps.push_back({Number<double>(tap, "time", 0, 0, 3600, path),
                                     Number<int>(tap, "card", 0, 0, 3, path),
                                     Point(tap.value("at", json()), path + "at")});
        }
        for (std::size_t i = 0; record.contains("spawns") && i < record["spawns"].size(); ++i) {
            const json& spawn = record["spawns"][i];
            const std::string path = "spawns[" + std::to_string(i) + "].";
            // A spawn holds its card's monster and level among its own fields, so the spawn itself
            // goes to CardOf. The path loses its final dot first, because CardOf adds one:
            // "spawns[0]." is passed as "spawns[0]" and errors read "spawns[0].level". Side,
            // monster and position are required; count defaults to 1.
            scenario.spawns.push_back({Number<double>(spawn, "time", 0, 0, 3600, path), SideOf(spawn, path),
                                       CardOf(spawn, path.substr(0, path.size() - 1)),
                                       Number<int>(spawn, "count", 1, 1, 500, path),
                                       Point(spawn.value("at", json()), path + "at")});
        }
        return scenario;
    } catch (const BadField& bad) {
        error = bad.what();
    } catch (const nlohmann::json::exception& bad) {
        error = bad.what();
    }
    return std::nullopt;
}

} // namespace tools::battle
