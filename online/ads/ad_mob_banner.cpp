/*
 * Shows a banner from the ad network and falls back to a local ad when loading fails. Show
 * replaces what is up with a fresh request, whose outcome arrives through the event callbacks. A
 * load reports the new banner height; a failure starts two timers, one for the local ad and one
 * that calls Show again.
 */
#include "online/ads/ad_mob_banner.h"

#include "engine/log.h"
#include "state/startup/scene_watcher.h"

#include <algorithm>
#include <utility>

namespace online {

AdMobBanner::AdMobBanner(platform::AdNetwork& network, LocalAdSlot& localAd, engine::TimerScheduler& timers,
                         std::string bannerUnitId, ChangeHeightCallback chanegHeightCallback,
                         TapCallback tapCallback)
    : network_(network), localAd_(localAd), timers_(timers), bannerUnitId_(std::move(bannerUnitId)),
      chanegHeightCallback_(std::move(chanegHeightCallback)), tapCallback_(std::move(tapCallback)) {
    network_.Initialize();
}

// The view is stored when the load is requested, so this can be true before an ad has arrived.
bool AdMobBanner::IsBannerShow() const {
    return bannerView_ != nullptr || localAd_.IsShow();
}

void AdMobBanner::Show() {
    Hide();
    CreateBannerView();
}

void AdMobBanner::Hide() {
    if (bannerView_ != nullptr) {
        bannerView_->Hide();
        bannerView_.reset();
    }
    if (localAd_.IsShow()) {
        localAd_.Hide();
    }
}

float AdMobBanner::NetworkBannerHeight(float widthPixels, float heightPixels, float referenceWidth) {
    // Keeps the banner's proportions: 640 by 100 pixels at a reference width of 1280 gives 200, or
    // MinimumHeight if that is larger. The width must not be zero, which HandleOnAdLoaded checks.
    return std::max(heightPixels * referenceWidth / widthPixels, MinimumHeight);
}

float AdMobBanner::LocalBannerHeight(float referenceWidth) {
    return std::max(referenceWidth / LocalAdReferenceWidth * LocalAdHeight, MinimumHeight);
}

void AdMobBanner::CreateBannerView() {
    platform::AdNetwork::BannerEvents events;
    events.loaded = [this](float width, float height) { HandleOnAdLoaded(width, height); };
    events.failedToLoad = [this](const std::string& message) { HandleOnAdFailedToLoad(message); };
    events.opening = [this] { HandleOnAdOpened(); };
    events.closed = [] { engine::LogDebug("HandleAdClosed event received"); };
    bannerView_ = network_.LoadBanner(bannerUnitId_, std::move(events));
}

void AdMobBanner::HandleOnAdLoaded(float widthPixels, float heightPixels) {
    if (chanegHeightCallback_ && widthPixels > 0) {
        chanegHeightCallback_(NetworkBannerHeight(widthPixels, heightPixels, localAd_.ReferenceWidth()));
    }
}

void AdMobBanner::HandleOnAdFailedToLoad(const std::string& message) {
    engine::LogDebug("QuillfenAdMob: HandleFailedToReceiveAd event received with message: " + message);
    // A failure replaces the timers of the one before, so they never pile up.
    localAdTimer_.Cancel();
    retryTimer_.Cancel();
    // Both timers are tied to lifetime_, since their callbacks use this object.
    localAdTimer_ = timers_.AfterSeconds(lifetime_.View(), LocalAdDelaySeconds, [this] { ShowLocalAd(); });
    retryTimer_ = timers_.AfterSeconds(lifetime_.View(), RetrySeconds, [this] { Show(); });
}

void AdMobBanner::HandleOnAdOpened() {
    if (tapCallback_) {
        tapCallback_();
    }
    engine::LogDebug("HandleAdOpened event received");
}

void AdMobBanner::ShowLocalAd() {
    // The flag is read when the timer fires, not when it is set, so a change during the delay
    // counts. The height is reported only if the local ad did show.
    if (!SceneWatcher::EnableAdBanner || !localAd_.Show(tapCallback_)) {
        return;
    }
    if (chanegHeightCallback_) {
        chanegHeightCallback_(LocalBannerHeight(localAd_.ReferenceWidth()));
    }
}

} // namespace online
