/*
 * Keeps a test's content pack as real files and holds one asset system over them. Each write or
 * copy changes the disk first, then runs Rebuild, which swaps in a new system over the same root.
 */
#include "tests/support/temp_content_folder.h"

#include "tests/support/temp_folder.h"

#include <fstream>

namespace support {

TempContentFolder::TempContentFolder() {
    root_ = MakeTempFolder("castle-cards-content-");
    Rebuild();
}

TempContentFolder::~TempContentFolder() {
    // Uninstalled before the reset, so the global pointer is not left on a freed system.
    engine::SetAssets(nullptr);
    assets_.reset();
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void TempContentFolder::Write(const std::string& address, const std::string& text) {
    const auto file = root_ / (address + ".json");
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes with this statement, so the text is on disk before Rebuild.
    std::ofstream(file, std::ios::binary) << text;
    Rebuild();
}

void TempContentFolder::WriteRecord(const std::string& address, const nlohmann::json& record) {
    Write(address, record.dump(2));
}

void TempContentFolder::CopyFrom(const std::filesystem::path& pack, const std::string& folder) {
    std::filesystem::create_directories(root_ / folder);
    std::filesystem::copy(pack / folder, root_ / folder,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    Rebuild();
}

void TempContentFolder::Rebuild() {
    // The assignment below destroys the installed system, hence the uninstall first.
    engine::SetAssets(nullptr);
    assets_ = std::make_unique<engine::AssetSystem>(root_);
    engine::SetAssets(assets_.get());
}

} // namespace support
