#pragma once

#include "engine/date_time.h"

#include <optional>
#include <string_view>

// Dates and flags in the preference store. Keys are the texts of PlayerPrefsKeys members.
class PlayerPrefsEx {
public:
    // Stored as the decimal text of the date-time's BinaryDateTime number.
    static void SetDateTime(std::string_view key, engine::DateTime dateTime);
    // Nothing when the key is missing or empty; a text that is no date-time is logged and gives nothing.
    static std::optional<engine::DateTime> GetDateTime(std::string_view key);
    // Seconds from the stored date to now, both taken as instants whatever their kinds.
    static std::optional<double> SecondsSince(std::string_view key, engine::DateTime now);

    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key);
    // An unset key, and a stored 2, give defaultValue.
    static bool GetBool(std::string_view key, bool defaultValue);
};
