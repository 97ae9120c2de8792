#pragma once

#include <filesystem>

namespace platform {

// The data folder holds saved games and preferences: $XDG_DATA_HOME/castle-cards, else
// ~/.local/share/castle-cards, unless SetDataDirectory chose another (--data-dir, tests).
std::filesystem::path DataDirectory();
void SetDataDirectory(std::filesystem::path directory);

// The folder of settings.json: $XDG_CONFIG_HOME/castle-cards, else ~/.config/castle-cards,
// unless SetConfigDirectory chose another (tests).
std::filesystem::path ConfigDirectory();
void SetConfigDirectory(std::filesystem::path directory);

} // namespace platform
