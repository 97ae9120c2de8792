/*
 * Builds the program's folder paths from environment variables, unless one of two process-wide
 * overrides replaces the data or the config folder whole. Apart from the overrides nothing is
 * remembered, so each query reads the environment again and a new override affects later queries
 * only. The functions only compute paths: none creates a folder or checks that it exists.
 */
#include "platform/app_paths.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

namespace platform {
namespace {

constexpr const char* AppFolder = "castle-cards";
constexpr const char* OnlineSuffix = "-online";

std::filesystem::path& DataOverride() {
    static std::filesystem::path path;
    return path;
}

std::filesystem::path& ConfigOverride() {
    static std::filesystem::path path;
    return path;
}

// An XDG base folder: the variable when it holds an absolute path, else the fallback under $HOME.
std::filesystem::path XdgFolder(const char* variable, const char* homeRelative,
                                const std::string& folder = AppFolder) {
    // The variable counts only when it starts with a slash; unset, empty and relative values all
    // take the fallback.
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') {
        return std::filesystem::path(value) / folder;
    }
    const char* home = std::getenv("HOME");
    // Without a usable HOME the fallback is relative to the working directory, such as
    // ./.config/castle-cards.
    const std::filesystem::path base = home != nullptr && home[0] != '\0' ? home : ".";
    return base / homeRelative / folder;
}

} // namespace

std::filesystem::path DataDirectory() {
    return DataOverride().empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") : DataOverride();
}

void SetDataDirectory(std::filesystem::path directory) {
    // An empty path removes the override and brings the environment's folder back.
    DataOverride() = std::move(directory);
}

std::filesystem::path OnlineDirectory() {
    if (DataOverride().empty()) {
        return XdgFolder("XDG_DATA_HOME", ".local/share", std::string(AppFolder) + OnlineSuffix);
    }
    // The chosen folder's sibling, so a test's own data folder brings its own online folder.
    std::filesystem::path data = DataOverride().lexically_normal();
    // A trailing slash leaves no file name to extend: /tmp/run/ first becomes /tmp/run, which then
    // gives /tmp/run-online.
    if (!data.has_filename()) {
        data = data.parent_path();
    }
    return data.parent_path() / (data.filename().string() + OnlineSuffix);
}

std::filesystem::path ConfigDirectory() {
    return ConfigOverride().empty() ? XdgFolder("XDG_CONFIG_HOME", ".config") : ConfigOverride();
}

void SetConfigDirectory(std::filesystem::path directory) {
    ConfigOverride() = std::move(directory);
}

std::filesystem::path RuntimeDirectory() {
    const char* value = std::getenv("XDG_RUNTIME_DIR");
    return value != nullptr && value[0] == '/' ? std::filesystem::path(value) / AppFolder
                                               : std::filesystem::path();
}

std::filesystem::path ProgramDirectory() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

} // namespace platform
