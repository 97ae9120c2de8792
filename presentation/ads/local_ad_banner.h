#pragma once

#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "presentation/ads/local_ad_master.h"
#include "presentation/dialog/addressable_parts.h"

#include <functional>
#include <string>

namespace engine {
class World;
}

// The game's own cross-promotion banner at the bottom of the screen: a picture of one of the
// maker's games, whose tap opens the game's page and now and then counts as an ad tap.
class LocalAdBanner final : public AddressableParts {
public:
    // The banner's object, by which it is found.
    static constexpr const char* BannerObjectName = "LocalAdBanner";
    static constexpr const char* TemplateName = "Parts/LocalAdBanner";
    static constexpr const char* ParentName = "SafeArea";
    // The chance, in percent, that a tap counts as an ad tap.
    static constexpr int AdTapChance = 5;

    engine::Ref<engine::ui::Button> bannerButton;
    std::string adUrl;
    std::function<void()> callback;

    // Shows the entry on the screen's banner, made under "SafeArea" (else the main canvas) when there
    // is none; false, and no banner made, when the master has no entry with a link.
    static bool Show(engine::World& world, const LocalAdMaster& master, std::function<void()> callback);
    static void Hide(engine::World& world);
    static bool IsShow(const engine::World& world);

    // Opens the page, then with a 5 % chance reports an ad tap.
    void Tap();

protected:
    void Awake() override;

private:
    void Present(const LocalAdMaster::AdData& data, std::function<void()> tapped);
};
