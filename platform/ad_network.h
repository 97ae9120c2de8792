#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

// A mobile ad network: one bottom banner and rewarded videos. Its events come on the main thread,
// never after the banner or video they concern has been destroyed; an event may destroy it.
class AdNetwork {
public:
    struct BannerEvents {
        // The banner's size on screen, in pixels.
        std::function<void(float widthPixels, float heightPixels)> loaded;
        std::function<void(const std::string& message)> failedToLoad;
        // The player opened the ad.
        std::function<void()> opening;
        std::function<void()> closed;
    };
    // A banner anchored to the bottom of the screen, as wide as the screen; destroying it takes it
    // off the screen.
    class Banner {
    public:
        virtual ~Banner() = default;
        virtual void Hide() = 0;
    };

    struct VideoEvents {
        std::function<void()> loaded;
        std::function<void(const std::string& message)> failedToLoad;
        std::function<void(double amount, const std::string& type)> rewarded;
        std::function<void()> closed;
    };
    class Video {
    public:
        virtual ~Video() = default;
        virtual bool IsLoaded() const = 0;
        virtual void Show() = 0;
    };

    virtual ~AdNetwork() = default;
    // Starts the network; its result is not waited for.
    virtual void Initialize() = 0;
    // Requests a banner of the ad unit with a default ad request.
    virtual std::unique_ptr<Banner> LoadBanner(const std::string& unitId, BannerEvents events) = 0;
    // Requests one rewarded video of the ad unit with a default ad request.
    virtual std::unique_ptr<Video> LoadVideo(const std::string& unitId, VideoEvents events) = 0;
};

} // namespace platform
