/*
 * Answers each banner or video request with an object that never loads and whose failure event is
 * posted to the main-thread dispatcher. Posting lets the caller store the returned object before
 * its handler runs. The other events are discarded, as nothing here would raise them.
 */
#include "platform/desktop_ad_network.h"

#include "engine/main_thread_dispatcher.h"

#include <memory>
#include <utility>

namespace platform {
namespace {

// Fails a request on the next main-thread drain, unless the request is gone by then.
class PendingFailure {
public:
    // The posted task owns the handler and only watches alive_ through a weak pointer. Destroying
    // the banner or video first therefore silences the event, and a handler may destroy its own
    // banner or video while it runs.
    explicit PendingFailure(std::function<void(const std::string&)> failed) {
        engine::MainThreadDispatcher::Instance().Post(
            [weak = std::weak_ptr<bool>(alive_), failed = std::move(failed)] {
                if (!weak.expired() && failed) {
                    failed(DesktopAdNetwork::NoNetworkMessage);
                }
            });
    }

private:
    // Initialised before the constructor's body, which already takes the weak pointer from it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class FailedBanner final : public AdNetwork::Banner {
public:
    explicit FailedBanner(AdNetwork::BannerEvents events) : failure_(std::move(events.failedToLoad)) {}
    void Hide() override {}

private:
    PendingFailure failure_;
};

class FailedVideo final : public AdNetwork::Video {
public:
    explicit FailedVideo(AdNetwork::VideoEvents events) : failure_(std::move(events.failedToLoad)) {}
    bool IsLoaded() const override { return false; }
    void Show() override {}

private:
    PendingFailure failure_;
};

} // namespace

std::unique_ptr<AdNetwork::Banner> DesktopAdNetwork::LoadBanner(const std::string&, BannerEvents events) {
    return std::make_unique<FailedBanner>(std::move(events));
}

std::unique_ptr<AdNetwork::Video> DesktopAdNetwork::LoadVideo(const std::string&, VideoEvents events) {
    return std::make_unique<FailedVideo>(std::move(events));
}

} // namespace platform
