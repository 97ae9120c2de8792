#pragma once

#include "engine/lifetime.h"
#include "engine/timer_scheduler.h"
#include "online/ads/local_ad_slot.h"
#include "platform/ad_network.h"
#include "state/services/banner_port.h"

#include <memory>
#include <string>

namespace online {

// The bottom banner: the ad network's banner, and while the network has none the game's own
// cross-promotion banner, 2 s after the failure until the network is asked again 180 s later.
// Reports its height in canvas units so the screen's main panel can be lifted above it, and an ad
// opened so the driver can pay the ad-tap reward. Main thread only.
class AdMobBanner final : public services::BannerController {
public:
    static constexpr double LocalAdDelaySeconds = 2;
    static constexpr double RetrySeconds = 180;
    // No banner is reported lower than this.
    static constexpr float MinimumHeight = 100;
    // The cross-promotion banner is this high on a canvas this wide.
    static constexpr float LocalAdHeight = 180;
    static constexpr float LocalAdReferenceWidth = 1536;

    // Starts the network's initialisation without waiting for it.
    AdMobBanner(platform::AdNetwork& network, LocalAdSlot& localAd, engine::TimerScheduler& timers,
                std::string bannerUnitId, ChangeHeightCallback chanegHeightCallback, TapCallback tapCallback);
    // The network banner goes with it. The cross-promotion banner is an object of the screen and
    // goes with the screen: the slot may be gone by then, as when the world is torn down.
    ~AdMobBanner() override = default;
    AdMobBanner(const AdMobBanner&) = delete;
    AdMobBanner& operator=(const AdMobBanner&) = delete;

    bool IsBannerShow() const override;
    // Hides what shows, then asks the network for a new banner.
    void Show() override;
    // Takes the network banner and the cross-promotion banner off the screen; safe every frame.
    void Hide() override;

    // A network banner of that size in pixels, in canvas units on a canvas referenceWidth wide.
    static float NetworkBannerHeight(float widthPixels, float heightPixels, float referenceWidth);
    static float LocalBannerHeight(float referenceWidth);

private:
    void CreateBannerView();
    void HandleOnAdLoaded(float widthPixels, float heightPixels);
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void ShowLocalAd();

    platform::AdNetwork& network_;
    LocalAdSlot& localAd_;
    engine::TimerScheduler& timers_;
    const std::string bannerUnitId_;
    const ChangeHeightCallback chanegHeightCallback_;
    const TapCallback tapCallback_;
    std::unique_ptr<platform::AdNetwork::Banner> bannerView_;
    // The cross-promotion banner and the re-request after the last failure: one of each at a time.
    engine::TimerHandle localAdTimer_;
    engine::TimerHandle retryTimer_;
    engine::Lifetime lifetime_;
};

} // namespace online
