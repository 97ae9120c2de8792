#pragma once

#include "engine/assets.h"

#include <filesystem>

namespace support {

// The shipped content pack's catalogue, installed (engine::SetAssets) for its lifetime.
class ShippedContent {
public:
    explicit ShippedContent(const std::filesystem::path& contentRoot) : assets_(contentRoot) {
        engine::SetAssets(&assets_);
    }
    ~ShippedContent() { engine::SetAssets(nullptr); }
    ShippedContent(const ShippedContent&) = delete;
    ShippedContent& operator=(const ShippedContent&) = delete;

    engine::AssetSystem& Assets() { return assets_; }

private:
    engine::AssetSystem assets_;
};

} // namespace support
