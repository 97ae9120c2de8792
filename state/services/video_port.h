#pragma once

#include "engine/task.h"

namespace services {

// The rewarded video offered after a won battle.
class VideoPort {
public:
    enum class VideoAction { Reward = 0, Close = 1 };

    virtual ~VideoPort() = default;
    // Whether a video may be asked for now.
    virtual bool CanRequest() = 0;
    // Starts loading one video unless one is loaded or on its way.
    virtual void Request() = 0;
    // A fresh video is loaded and ready to play.
    virtual bool IsLoaded() = 0;
    // Plays the loaded video: Reward once its reward is earned, Close when it closed without it.
    virtual engine::Task<VideoAction> Play() = 0;
};

// No ads: no video is ever loaded, and playing one closes at once without a reward.
class NullVideo final : public VideoPort {
public:
    bool CanRequest() override { return false; }
    void Request() override {}
    bool IsLoaded() override { return false; }
    engine::Task<VideoAction> Play() override { co_return VideoAction::Close; }
};

} // namespace services
