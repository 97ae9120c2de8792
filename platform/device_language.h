#pragma once

#include <string>

namespace platform {

// The device's language as a language member name ("Japanese", "English", "Spanish",
// "ChineseSimplified", or another name such as "French" for languages the game does not offer),
// taken from LC_ALL, LC_MESSAGES or LANG. "Unknown" when none names a language.
std::string DeviceLanguageName();

} // namespace platform
