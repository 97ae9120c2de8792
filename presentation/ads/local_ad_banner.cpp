/*
 * Shows one advertised game on a single banner object that is found again by its name. Show draws
 * an entry, reuses or creates the banner and hands both entry and callback to Present. Awake wires
 * the button once; Tap reads adUrl and callback when it runs, so a later Present changes what the
 * same button does.
 */
#include "presentation/ads/local_ad_banner.h"

#include "engine/world.h"
#include "presentation/ui/button_extensions.h"
#include "presentation/ui/ui.h"
#include "state/services/services.h"
#include "state/util/util.h"

#include <utility>

bool LocalAdBanner::Show(engine::World& world, const LocalAdMaster& master, std::function<void()> callback) {
    // Drawn before any object is touched, so a master without a usable link leaves the screen as
    // it was.
    const std::optional<LocalAdMaster::AdData> data = master.GetAdData();
    if (!data) {
        return false;
    }
    LocalAdBanner* banner = nullptr;
    if (engine::GameObject* shown = world.Find(BannerObjectName)) {
        banner = shown->GetComponent<LocalAdBanner>();
    } else {
        engine::GameObject* parent = world.Find(ParentName);
        banner = CreateFromResources<LocalAdBanner>(world, TemplateName,
                                                    parent != nullptr ? parent : UI::MainCanvasObject(world));
        if (banner != nullptr) {
            // Without this name the next Show would make a second banner, and Hide and IsShow
            // would not find this one.
            banner->GetGameObject().SetName(BannerObjectName);
        }
    }
    if (banner == nullptr) {
        return false;
    }
    banner->Present(*data, std::move(callback));
    return true;
}

void LocalAdBanner::Hide(engine::World& world) {
    if (engine::GameObject* shown = world.Find(BannerObjectName)) {
        world.Destroy(*shown);
    }
}

bool LocalAdBanner::IsShow(const engine::World& world) {
    return world.Find(BannerObjectName) != nullptr;
}

void LocalAdBanner::Awake() {
    if (bannerButton) {
        // Every tap counts: no throttle, no sound, no bounce.
        ButtonExtensions::OnClickWithNgDouble(*bannerButton, *this, 0, [this] { Tap(); });
    }
}

void LocalAdBanner::Present(const LocalAdMaster::AdData& data, std::function<void()> tapped) {
    if (bannerButton) {
        if (auto* image = bannerButton->GetGameObject().GetComponent<engine::ui::Image>()) {
            image->sprite = data.image;
        }
    }
    adUrl = data.GetURL();
    callback = std::move(tapped);
}

void LocalAdBanner::Tap() {
    services::Services::Links().Open(adUrl);
    // The link opens on each tap; only the report depends on chance, and an empty callback is
    // skipped.
    if (Util::RandSuccess(AdTapChance) && callback) {
        callback();
    }
}
