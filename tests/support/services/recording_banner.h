#pragma once

#include "state/services/services.h"

#include <memory>
#include <string>

namespace support {

// A banner that counts its shows and hides.
class RecordingBannerController final : public services::BannerController {
public:
    bool IsBannerShow() const override { return shown; }
    void Show() override {
        shown = true;
        ++shows;
    }
    void Hide() override {
        shown = false;
        ++hides;
    }

    bool shown = false;
    int shows = 0;
    int hides = 0;
};

// Makes recording banners, and keeps the last one's unit id and callbacks.
class RecordingBanner final : public services::BannerPort {
public:
    ~RecordingBanner() override { services::Services::Uninstall(*this); }

    std::unique_ptr<services::BannerController>
    CreateBanner(const std::string& bannerUnitId, services::BannerController::ChangeHeightCallback onHeight,
                 services::BannerController::TapCallback onTap) override {
        auto banner = std::make_unique<RecordingBannerController>();
        last = banner.get();
        unitId = bannerUnitId;
        heightChanged = std::move(onHeight);
        tapped = std::move(onTap);
        return banner;
    }

    // The last banner made; the driver owns it.
    RecordingBannerController* last = nullptr;
    std::string unitId;
    services::BannerController::ChangeHeightCallback heightChanged;
    services::BannerController::TapCallback tapped;
};

} // namespace support
