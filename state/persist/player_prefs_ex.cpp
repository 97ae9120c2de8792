/*
 * Stores dates as string preferences and flags as integer ones, keeping no state of its own.
 * Reading a date can also change the store: GetDateTime deletes a key whose text is damaged, and
 * SecondsSince does so through it.
 */
#include "state/persist/player_prefs_ex.h"

#include "engine/log.h"
#include "engine/preferences.h"
#include "state/persist/binary_date_time.h"

#include <charconv>
#include <string>

namespace {

// SetBool writes only 0 or 1, so this value as GetInt's default tells an unset key from a stored
// false.
constexpr int UnsetBool = 2;

} // namespace

void PlayerPrefsEx::SetDateTime(std::string_view key, engine::DateTime dateTime) {
    engine::GetPreferences().SetString(key, std::to_string(BinaryDateTime::ToBinary(dateTime)));
}

std::optional<engine::DateTime> PlayerPrefsEx::GetDateTime(std::string_view key) {
    const std::string text = engine::GetPreferences().GetString(key);
    if (text.empty()) {
        return std::nullopt;
    }
    std::int64_t binary = 0;
    // from_chars succeeds on a leading number and stops there, so the end must be compared too:
    // "12x" parses as 12 but is refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    const auto value = error == std::errc{} && end == text.data() + text.size()
                           ? BinaryDateTime::FromBinary(binary)
                           : std::nullopt;
    // Covers both text that is not a whole number and a number FromBinary gives nothing for.
    if (!value) {
        // Damaged data, not a developer slip: reported in every build, once, since the key goes with it.
        engine::LogError("The date preference " + std::string(key) + " holds no date-time; it is removed");
        engine::GetPreferences().DeleteKey(key);
    }
    return value;
}

std::optional<double> PlayerPrefsEx::SecondsSince(std::string_view key, engine::DateTime now) {
    const auto stored = GetDateTime(key);
    if (!stored) {
        return std::nullopt;
    }
    return engine::SecondsBetween(*stored, now);
}

void PlayerPrefsEx::SetBool(std::string_view key, bool value) {
    engine::GetPreferences().SetInt(key, value ? 1 : 0);
}

bool PlayerPrefsEx::GetBool(std::string_view key) {
    return engine::GetPreferences().GetInt(key, 0) > 0;
}

bool PlayerPrefsEx::GetBool(std::string_view key, bool defaultValue) {
    const int value = engine::GetPreferences().GetInt(key, UnsetBool);
    return value == UnsetBool ? defaultValue : value > 0;
}
