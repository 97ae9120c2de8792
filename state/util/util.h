#pragma once

#include "engine/random.h"

#include <functional>
#include <iterator>
#include <ranges>
#include <string>
#include <string_view>

// Small helpers shared by the whole game: developer logs, the main-thread hand-off, random draws
// from the shared generator and the amount and duration texts.
class Util {
public:
    // Developer logs: silent in production builds (Settings::ProductionMode).
    // ErrorLog also raises the developer alert, whose closing quits the app.
    static void ErrorLog(std::string_view message);
    static void DebugLog(std::string_view message);
    // Only while Settings::ShowDestroyLog is on.
    static void DestroyLog(std::string_view message);
    // The alert ErrorLog raises in development builds; the dialogs install it.
    static void SetErrorAlertHook(std::function<void(const std::string&)> hook);

    // Analytics hooks; nothing is tracked.
    static void LoginEvent() {}
    static void TrackEvent(std::string_view /*action*/, std::string_view /*name*/) {}

    // Runs action on the main thread during the dispatcher's next drain, never inside this call.
    // Safe from any thread.
    static void MainThread(std::function<void()> action);

    // [0, value); 0 without a draw when value <= 0.
    static int Rand(int value);
    // [min, max); min without a draw when min >= max.
    static int Rand(int min, int max);
    // value percent.
    static bool RandSuccess(int value);
    static bool RandSuccess(int value, int denominatorValue);
    static bool RandBool();
    // A random element; the element type's empty value for an empty array.
    template <std::ranges::random_access_range Array>
    static std::ranges::range_value_t<Array> RandomGet(const Array& array);
    // Two six-sided dice.
    static int Dice2D();
    // Rolls two dice and adds them up, again while a pair reaches critValue. A critValue below 3
    // would roll forever: it is an error and gives one plain roll.
    static int Dice2DWithCrit(int critValue);
    // A value scattered around baseValue (rewards, daily targets); 0 for a base of 0 or less.
    static int CreateRandonValue(int baseValue);

    // The short amount text with K and M: 12399 → "12.3K", 2147483647 → "2147M".
    static std::string ConvertShowGold(int value);
    // A duration as a clock text: seconds ("1:01:01", "1D 01:01") or minutes ("1D 01:00").
    static std::string ConvertToAdventureTimeToString(int adventureTime, bool isMinutes);
};

template <std::ranges::random_access_range Array>
std::ranges::range_value_t<Array> Util::RandomGet(const Array& array) {
    const auto count = static_cast<int>(std::ranges::size(array));
    if (count == 0) {
        return {};
    }
    return *std::next(std::ranges::begin(array), Rand(0, count));
}
