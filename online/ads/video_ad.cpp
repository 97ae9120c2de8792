/*
 * Moves a rewarded video through two holders: Request fills rewardedAd_, Play passes it to
 * showingAd_, and closing frees it. A single timestamp, startVideoAdLoadingDate, drives both the
 * request timeout and the freshness limit, so setting it a day back marks what is held as stale.
 * The task from Play is answered by the reward or the close, whichever comes first.
 */
#include "online/ads/video_ad.h"

#include "engine/clock.h"
#include "engine/log.h"
#include "state/config/settings.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"

#include <utility>

namespace online {
namespace {

constexpr double SecondsPerDay = 86'400;

} // namespace

VideoAd::VideoAd(platform::AdNetwork& network, std::string videoUnitId)
    : network_(network), videoUnitId_(std::move(videoUnitId)),
      startVideoAdLoadingDate(engine::UtcNow().AddSeconds(-SecondsPerDay)) {}

bool VideoAd::RequestIsOlderThan(double seconds) const {
    return engine::SecondsBetween(startVideoAdLoadingDate, engine::UtcNow()) > seconds;
}

// Asking can change state: a video held for more than 300 s, loaded or not, is dropped here and
// may be replaced without consulting the pacing.
bool VideoAd::CanRequest() {
    if (!Settings::ProductionMode && !Settings::VideoAdShow) {
        return false;
    }
    if (rewardedAd_ != nullptr) {
        if (!RequestIsOlderThan(RequestTimeoutSeconds)) {
            return false;
        }
        rewardedAd_.reset();
        return true;
    }
    const std::shared_ptr<GameData> game = DataCenter::data;
    const engine::DateTime now = engine::UtcNow();
    if (game == nullptr || engine::CompareInstants(game->nextShowVideoAdTime, now) >= 0) {
        return false;
    }
    startVideoAdLoadingDate = now;
    return true;
}

void VideoAd::Request() {
    // IsLoaded goes first because it drops a stale video; what the second test then finds is a
    // fresh one still loading.
    if (IsLoaded() || rewardedAd_ != nullptr) {
        return;
    }
    startVideoAdLoadingDate = engine::UtcNow();
    platform::AdNetwork::VideoEvents events;
    events.loaded = [] { engine::LogDebug("HandleRewardedAdLoaded event received"); };
    events.failedToLoad = [this](const std::string& message) {
        rewardedAd_.reset();
        engine::LogDebug("HandleRewardedAdFailedToLoad event received with message: " + message);
    };
    events.rewarded = [this](double amount, const std::string& type) { HandleRewarded(amount, type); };
    events.closed = [this] { HandleClosed(); };
    rewardedAd_ = network_.LoadVideo(videoUnitId_, std::move(events));
}

bool VideoAd::IsLoaded() {
    // Age counts from the start of the request, not from the end of loading.
    if (RequestIsOlderThan(FreshSeconds)) {
        rewardedAd_.reset();
        return false;
    }
    return rewardedAd_ != nullptr && rewardedAd_->IsLoaded();
}

engine::Task<services::VideoPort::VideoAction> VideoAd::Play() {
    if (!IsLoaded()) {
        // Nothing plays: an answer dropped unset cancels its waiter.
        std::optional<engine::TaskCompletion<VideoAction>> none(std::in_place);
        auto cancelled = none->Wait();
        none.reset();
        co_return co_await cancelled;
    }
    const engine::DateTime now = engine::UtcNow();
    // The shown video counts as stale from here on.
    startVideoAdLoadingDate = now.AddSeconds(-SecondsPerDay);
    // The answer is set up before Show, so an event arriving during that call already finds it.
    showedAd_.emplace();
    auto answer = showedAd_->Wait();
    showingAd_ = std::move(rewardedAd_);
    showingAd_->Show();
    if (const std::shared_ptr<GameData> game = DataCenter::data) {
        // With an interval of 60 and a minimum of 300, a time 600 minutes ago moves to 540 ago and
        // is then raised to 300 ago, which bounds the backlog.
        game->nextShowVideoAdTime = game->nextShowVideoAdTime.AddSeconds(Settings::VideoAdInterval * 60.0);
        const engine::DateTime earliest = now.AddSeconds(-Settings::VideoAdMinInterval * 60.0);
        if (engine::CompareInstants(game->nextShowVideoAdTime, earliest) < 0) {
            game->nextShowVideoAdTime = earliest;
            game->Save();
        }
    }
    co_return co_await answer;
}

void VideoAd::Finish(VideoAction action) {
    if (showedAd_) {
        // Moved out and cleared before the result is set, so code resumed by it finds no showing
        // pending. The close that follows a reward therefore does nothing here.
        engine::TaskCompletion<VideoAction> answer = std::move(*showedAd_);
        showedAd_.reset();
        answer.SetResult(action);
    }
}

void VideoAd::HandleRewarded(double amount, const std::string& type) {
    Finish(VideoAction::Reward);
    engine::LogDebug("HandleRewardedAdRewarded event received for " + std::to_string(amount) + " " + type);
}

void VideoAd::HandleClosed() {
    engine::LogDebug("HandleRewardedAdClosed event received");
    Finish(VideoAction::Close);
    showingAd_.reset();
}

} // namespace online
