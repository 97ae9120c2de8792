#pragma once

#include "platform/ad_network.h"

#include <algorithm>
#include <string>
#include <vector>

namespace support {

// An ad network the test plays: it keeps every banner and video asked for while they live, and the
// test makes them load, fail, open, reward and close. An event may destroy what it concerns, as a
// real network allows.
class ScriptedAdNetwork final : public platform::AdNetwork {
public:
    class ScriptedBanner final : public Banner {
    public:
        ScriptedBanner(ScriptedAdNetwork& network, BannerEvents events)
            : network_(network), events_(std::move(events)) {
            network_.banners.push_back(this);
        }
        ~ScriptedBanner() override { std::erase(network_.banners, this); }
        void Hide() override { hidden = true; }

        void Load(float width, float height) { Fire(events_.loaded, width, height); }
        void Fail(const std::string& message = "no fill") { Fire(events_.failedToLoad, message); }
        void Open() { Fire(events_.opening); }

        bool hidden = false;

    private:
        ScriptedAdNetwork& network_;
        BannerEvents events_;
    };

    class ScriptedVideo final : public Video {
    public:
        ScriptedVideo(ScriptedAdNetwork& network, VideoEvents events)
            : network_(network), events_(std::move(events)) {
            network_.videos.push_back(this);
        }
        ~ScriptedVideo() override { std::erase(network_.videos, this); }
        bool IsLoaded() const override { return loaded; }
        void Show() override { ++shows; }

        void Load() {
            loaded = true;
            Fire(events_.loaded);
        }
        void Fail() { Fire(events_.failedToLoad, std::string("no fill")); }
        void Reward() { Fire(events_.rewarded, 10.0, std::string("coins")); }
        void Close() { Fire(events_.closed); }

        bool loaded = false;
        int shows = 0;

    private:
        ScriptedAdNetwork& network_;
        VideoEvents events_;
    };

    void Initialize() override { ++initializations; }
    std::unique_ptr<Banner> LoadBanner(const std::string& unitId, BannerEvents events) override {
        ++bannerRequests;
        lastUnitId = unitId;
        return std::make_unique<ScriptedBanner>(*this, std::move(events));
    }
    std::unique_ptr<Video> LoadVideo(const std::string& unitId, VideoEvents events) override {
        ++videoRequests;
        lastUnitId = unitId;
        return std::make_unique<ScriptedVideo>(*this, std::move(events));
    }

    // The newest banner and video alive, or null.
    ScriptedBanner* NewestBanner() const { return banners.empty() ? nullptr : banners.back(); }
    ScriptedVideo* NewestVideo() const { return videos.empty() ? nullptr : videos.back(); }

    std::vector<ScriptedBanner*> banners;
    std::vector<ScriptedVideo*> videos;
    int initializations = 0;
    int bannerRequests = 0;
    int videoRequests = 0;
    std::string lastUnitId;

private:
    // A copy of the handler runs, so the handler may destroy its sender.
    template <class Handler, class... Args> static void Fire(const Handler& handler, Args... args) {
        if (Handler copy = handler) {
            copy(args...);
        }
    }
};

} // namespace support
