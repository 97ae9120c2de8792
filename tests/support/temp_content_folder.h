#pragma once

#include "engine/assets.h"

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace support {

// A content folder of a test's own under the system's temporary folder, with an asset system over
// it installed (engine::SetAssets) for its lifetime; both are gone afterwards. Every write builds
// the catalogue anew, which drops the loads of the one before, so a test writes its assets before
// loading any.
class TempContentFolder {
public:
    TempContentFolder();
    ~TempContentFolder();
    TempContentFolder(const TempContentFolder&) = delete;
    TempContentFolder& operator=(const TempContentFolder&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    // The asset at its address ("Assets/Model/Monster/Goblin.asset") or a built-in
    // ("Resources/InitMonsters"), as the file "<address>.json".
    void Write(const std::string& address, const std::string& text);
    void WriteRecord(const std::string& address, const nlohmann::json& record);
    // Copies a folder of another pack ("Resources/Prefabs/Dialog" of the shipped one) into this one.
    void CopyFrom(const std::filesystem::path& pack, const std::string& folder);
    engine::AssetSystem& Assets() { return *assets_; }
    // Builds the catalogue from the files as they stand and installs it.
    void Rebuild();

private:
    std::filesystem::path root_;
    std::unique_ptr<engine::AssetSystem> assets_;
};

} // namespace support
