#pragma once

#include <filesystem>
#include <string>

namespace support {

// A fresh data folder and config folder under the system's temporary folder, installed as
// platform::DataDirectory and platform::ConfigDirectory for its lifetime and removed afterwards.
// The settings file is read anew on both ends.
class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& Data() const { return data_; }
    const std::filesystem::path& Config() const { return config_; }
    // Writes text to settings.json in the config folder and has it read again.
    void WriteSettings(const std::string& text) const;

private:
    std::filesystem::path root_;
    std::filesystem::path data_;
    std::filesystem::path config_;
};

} // namespace support
