/*
 * Redirects the platform's data and config directories into one temporary root, and reloads the
 * settings after each change so that cached values follow the files.
 */
#include "tests/support/temp_data_folder.h"

#include "platform/app_paths.h"
#include "platform/settings_file.h"
#include "tests/support/temp_folder.h"

#include <fstream>
#include <string>

namespace support {

TempDataFolder::TempDataFolder() {
    root_ = MakeTempFolder("castle-cards-test-");
    data_ = root_ / "data";
    config_ = root_ / "config";
    std::filesystem::create_directories(data_);
    std::filesystem::create_directories(config_);
    platform::SetDataDirectory(data_);
    platform::SetConfigDirectory(config_);
    // Comes after SetConfigDirectory, since the reload has to see the new folder.
    platform::SettingsFile::Reload();
}

TempDataFolder::~TempDataFolder() {
    platform::SetDataDirectory({});
    platform::SetConfigDirectory({});
    // Reloaded once the directories are reset, so settings a test wrote do not outlive it.
    platform::SettingsFile::Reload();
    std::error_code error;
    std::filesystem::remove_all(root_, error);
}

void TempDataFolder::WriteSettings(const std::string& text) const {
    std::ofstream(config_ / platform::SettingsFile::FileName, std::ios::binary) << text;
    platform::SettingsFile::Reload();
}

} // namespace support
