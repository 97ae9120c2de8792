#include "platform/app_paths.h"

#include <cstdlib>
#include <utility>

namespace platform {
namespace {

constexpr const char* AppFolder = "castle-cards";

std::filesystem::path& DataOverride() {
    static std::filesystem::path path;
    return path;
}

std::filesystem::path& ConfigOverride() {
    static std::filesystem::path path;
    return path;
}

// An XDG base folder: the variable when it holds an absolute path, else the fallback under $HOME.
std::filesystem::path XdgFolder(const char* variable, const char* homeRelative) {
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') {
        return std::filesystem::path(value) / AppFolder;
    }
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = home != nullptr && home[0] != '\0' ? home : ".";
    return base / homeRelative / AppFolder;
}

} // namespace

std::filesystem::path DataDirectory() {
    return DataOverride().empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") : DataOverride();
}

void SetDataDirectory(std::filesystem::path directory) {
    DataOverride() = std::move(directory);
}

std::filesystem::path ConfigDirectory() {
    return ConfigOverride().empty() ? XdgFolder("XDG_CONFIG_HOME", ".config") : ConfigOverride();
}

void SetConfigDirectory(std::filesystem::path directory) {
    ConfigOverride() = std::move(directory);
}

} // namespace platform
