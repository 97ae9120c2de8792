#pragma once

#include <functional>
#include <memory>
#include <string>

namespace services {

// One bottom banner, as the driver shows and hides it.
class BannerController {
public:
    // Reports the banner's height in canvas units (0 lowers the panel again).
    using ChangeHeightCallback = std::function<void(float height)>;
    // Reports that the player opened an ad.
    using TapCallback = std::function<void()>;

    virtual ~BannerController() = default;
    virtual bool IsBannerShow() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// The banner ads: makes the one banner of the run.
class BannerPort {
public:
    virtual ~BannerPort() = default;
    // The banner of the ad unit, or null when the run has none.
    virtual std::unique_ptr<BannerController>
    CreateBanner(const std::string& unitId, BannerController::ChangeHeightCallback heightChanged,
                 BannerController::TapCallback tapped) = 0;
};

// No ads: the driver shows no banner.
class NullBanner final : public BannerPort {
public:
    std::unique_ptr<BannerController> CreateBanner(const std::string&, BannerController::ChangeHeightCallback,
                                                   BannerController::TapCallback) override {
        return nullptr;
    }
};

} // namespace services
