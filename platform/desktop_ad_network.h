#pragma once

#include "platform/ad_network.h"

namespace platform {

// The desktop has no ad network: every banner and video fails to load, one main-thread frame
// after it was asked for, as a network that has no fill answers.
class DesktopAdNetwork final : public AdNetwork {
public:
    static constexpr const char* NoNetworkMessage = "No ad network on the desktop";

    void Initialize() override {}
    std::unique_ptr<Banner> LoadBanner(const std::string& unitId, BannerEvents events) override;
    std::unique_ptr<Video> LoadVideo(const std::string& unitId, VideoEvents events) override;
};

} // namespace platform
