#pragma once

#include "engine/vector.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

// The bottom banner as the driver sees it; the ads part supplies the real one.
class BannerController {
public:
    // Reports the banner's height in canvas units (0 lowers the panel again).
    using ChangeHeightCallback = std::function<void(float height)>;
    // Reports that the player opened an ad.
    using TapCallback = std::function<void()>;

    virtual ~BannerController() = default;
    virtual bool IsBannerShow() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// The main panel of a screen, which is lifted above the banner: the bottom-left offset of its
// rectangle. The UI toolkit's rectangle component implements it.
class LiftablePanel {
public:
    virtual ~LiftablePanel() = default;
    virtual engine::Vector2 OffsetMin() const = 0;
    virtual void SetOffsetMin(engine::Vector2 offsetMin) = 0;
};

// What the start-up and the per-frame driver ask of the later parts of the game (notifications,
// the backend, ads, dialogs, sound, the scene fader, the front end). Those parts install their
// handlers at start-up; until then each request does nothing.
struct StartupHooks {
    enum class PrayerKind { AD, Review };

    // Local notifications: cancel everything, register the channel, schedule on leaving.
    std::function<void()> clearNotifications;
    std::function<void()> loadNotificationChannel;
    std::function<void()> setNotifications;
    // Backend sign-in.
    std::function<void()> initBackend;
    // Makes the banner controller; without one the driver shows no banner.
    std::function<std::unique_ptr<BannerController>(const std::string& unitId,
                                                    BannerController::ChangeHeightCallback heightChanged,
                                                    BannerController::TapCallback tapped)>
        createBanner;
    // The prayer reward dialog.
    std::function<void(PrayerKind kind, int prayers)> showPrayerDialog;
    // Emits one tap particle at a world point.
    std::function<void(engine::Vector3 worldPoint)> emitTapParticle;
    // A named UI sound at a volume.
    std::function<void(const std::string& name, float volume)> playMenuSe;
    // The scene fader's fade to a scene over the given interval in seconds.
    std::function<void(const std::string& scene, float interval)> transScene;
    // Sends the app to the background; it keeps running.
    std::function<void()> moveToBackground;

    static StartupHooks& Instance();

    // Runs a hook when one is installed.
    template <class Signature, class... Args>
    static void Call(const std::function<Signature>& hook, Args&&... args) {
        if (hook) {
            hook(std::forward<Args>(args)...);
        }
    }
};
