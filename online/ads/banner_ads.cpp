/*
 * Builds a separate banner on request: it borrows the factory's network, slot and timers by
 * reference, takes over both callbacks, and belongs to the caller.
 */
#include "online/ads/banner_ads.h"

#include "online/ads/ad_mob_banner.h"

#include <utility>

namespace online {

std::unique_ptr<services::BannerController>
BannerAds::CreateBanner(const std::string& unitId,
                        services::BannerController::ChangeHeightCallback heightChanged,
                        services::BannerController::TapCallback tapped) {
    return std::make_unique<AdMobBanner>(network_, localAd_, timers_, unitId, std::move(heightChanged),
                                         std::move(tapped));
}

} // namespace online
