/*
 * Turns the process's locale setting into a language name. DeviceLanguageName takes the value
 * LocaleVariable finds and returns the name of the first table entry whose prefix that value
 * starts with.
 */
#include "platform/device_language.h"

#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

struct LanguageTag {
    std::string_view prefix;
    std::string_view name;
};

// Longest prefixes first: Chinese is simplified only in these regions and scripts.
constexpr LanguageTag Tags[] = {
    {"zh_CN", "ChineseSimplified"},
    {"zh_SG", "ChineseSimplified"},
    {"zh-Hans", "ChineseSimplified"},
    {"zh_TW", "ChineseTraditional"},
    {"zh_HK", "ChineseTraditional"},
    {"zh", "Chinese"},
    {"ja", "Japanese"},
    {"en", "English"},
    {"es", "Spanish"},
    {"fr", "French"},
    {"de", "German"},
    {"it", "Italian"},
    {"ko", "Korean"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
};

// An empty variable counts as unset, so an empty LC_ALL falls through to LC_MESSAGES.
std::string_view LocaleVariable() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value != nullptr && value[0] != '\0') {
            return value;
        }
    }
    return {};
}

} // namespace

std::string DeviceLanguageName() {
    const std::string_view locale = LocaleVariable();
    for (const auto& tag : Tags) {
        // The first match wins: "zh_TW.UTF-8" stops at zh_TW, "zh_MO" falls to plain zh, and "C"
        // matches nothing.
        if (locale.starts_with(tag.prefix)) {
            return std::string(tag.name);
        }
    }
    return "Unknown";
}

} // namespace platform
