#pragma once

#include "engine/timer_scheduler.h"
#include "online/ads/local_ad_slot.h"
#include "platform/ad_network.h"
#include "state/services/banner_port.h"

namespace online {

// The banner ads over an ad network, with the cross-promotion banner in the slot the screen gives.
class BannerAds final : public services::BannerPort {
public:
    BannerAds(platform::AdNetwork& network, LocalAdSlot& localAd, engine::TimerScheduler& timers)
        : network_(network), localAd_(localAd), timers_(timers) {}

    std::unique_ptr<services::BannerController>
    CreateBanner(const std::string& unitId, services::BannerController::ChangeHeightCallback heightChanged,
                 services::BannerController::TapCallback tapped) override;

private:
    platform::AdNetwork& network_;
    LocalAdSlot& localAd_;
    engine::TimerScheduler& timers_;
};

} // namespace online
