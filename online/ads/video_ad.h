#pragma once

#include "engine/date_time.h"
#include "engine/task_completion.h"
#include "platform/ad_network.h"
#include "state/services/video_port.h"

#include <memory>
#include <optional>
#include <string>

namespace online {

// The rewarded video offered after a won battle: loads one from the ad network when the pacing
// allows, keeps it fresh for an hour and plays it. The pacing lives in the saved game
// (GameData::nextShowVideoAdTime): a showing moves the next allowed request 60 minutes on, never
// leaving it more than 300 minutes in the past. All times are the device's UTC. Main thread only.
class VideoAd final : public services::VideoPort {
public:
    // A request left unshown this long may be replaced.
    static constexpr double RequestTimeoutSeconds = 300;
    // A loaded video this old is dropped.
    static constexpr double FreshSeconds = 3600;

    VideoAd(platform::AdNetwork& network, std::string videoUnitId);

    bool CanRequest() override;
    void Request() override;
    bool IsLoaded() override;
    // Reward once its reward is earned, else Close when it closes; with no video loaded nothing
    // plays and the task is cancelled.
    engine::Task<VideoAction> Play() override;

private:
    void HandleRewarded(double amount, const std::string& type);
    void HandleClosed();
    void Finish(VideoAction action);
    bool RequestIsOlderThan(double seconds) const;

    platform::AdNetwork& network_;
    const std::string videoUnitId_;
    // When the current request was allowed or started.
    engine::DateTime startVideoAdLoadingDate;
    // The video being loaded or loaded, not yet shown.
    std::unique_ptr<platform::AdNetwork::Video> rewardedAd_;
    // The video on screen, kept until it closes so its reward still comes.
    std::unique_ptr<platform::AdNetwork::Video> showingAd_;
    // The answer of the showing.
    std::optional<engine::TaskCompletion<VideoAction>> showedAd_;
};

} // namespace online
