#pragma once

#include <filesystem>

namespace platform {

// The data folder holds saved games and preferences: $XDG_DATA_HOME/castle-cards, else
// ~/.local/share/castle-cards, unless SetDataDirectory chose another (--data-dir, tests).
std::filesystem::path DataDirectory();
void SetDataDirectory(std::filesystem::path directory);

// The embedded online backend's folder, beside the data folder and never inside it (a restore
// replaces the data folder's save folders): $XDG_DATA_HOME/castle-cards-online (or under
// ~/.local/share), or "<data folder>-online" beside a folder SetDataDirectory chose.
std::filesystem::path OnlineDirectory();

// The folder of settings.json: $XDG_CONFIG_HOME/castle-cards, else ~/.config/castle-cards,
// unless SetConfigDirectory chose another (tests).
std::filesystem::path ConfigDirectory();
void SetConfigDirectory(std::filesystem::path directory);

// The folder of the user's runtime files, $XDG_RUNTIME_DIR/castle-cards; empty when the variable
// names no absolute path.
std::filesystem::path RuntimeDirectory();

// The folder of the running program; empty when the system does not say.
std::filesystem::path ProgramDirectory();

} // namespace platform
