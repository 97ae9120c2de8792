#pragma once

#include "engine/task_completion.h"
#include "state/services/services.h"

#include <deque>

namespace support {

// A video the test loads and finishes: it counts the requests and keeps every play open until
// the test finishes it.
class RecordingVideo final : public services::VideoPort {
public:
    ~RecordingVideo() override { services::Services::Uninstall(*this); }

    bool CanRequest() override { return canRequest; }
    void Request() override { ++requests; }
    bool IsLoaded() override { return loaded; }
    engine::Task<VideoAction> Play() override {
        auto& played = plays_.emplace_back();
        auto finished = played.Wait();
        co_return co_await finished;
    }

    int Plays() const { return static_cast<int>(plays_.size()); }
    // Finishes the oldest open play.
    void Finish(VideoAction action) {
        engine::TaskCompletion<VideoAction> played = std::move(plays_.front());
        plays_.pop_front();
        played.SetResult(action);
    }

    bool canRequest = false;
    bool loaded = false;
    int requests = 0;

private:
    std::deque<engine::TaskCompletion<VideoAction>> plays_;
};

} // namespace support
