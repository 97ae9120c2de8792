#include "tests/support/temp_content_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace support {

TempContentFolder::TempContentFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "castle-cards-content-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    }
    root_ = pattern;
    Rebuild();
}

TempContentFolder::~TempContentFolder() {
    engine::SetAssets(nullptr);
    assets_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void TempContentFolder::Write(const std::string& address, const std::string& text) {
    const auto file = root_ / (address + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    Rebuild();
}

void TempContentFolder::WriteRecord(const std::string& address, const nlohmann::json& record) {
    Write(address, record.dump(2));
}

void TempContentFolder::Rebuild() {
    engine::SetAssets(nullptr);
    assets_ = std::make_unique<engine::AssetSystem>(root_);
    engine::SetAssets(assets_.get());
}

} // namespace support
