/*
 * Loads the list of advertised games in the background and shows a banner from it. Load starts a
 * coroutine that shares loaded_ with the slot, and Show returns false until a master is stored
 * there. Hide and IsShow look the banner up in the world, so no banner state is kept here.
 */
#include "presentation/ads/cross_promotion.h"

#include "presentation/ads/local_ad_banner.h"
#include "presentation/ui/reference_resolution.h"
#include "state/masters/resource_master.h"

#include <string>
#include <utility>

namespace presentation {

engine::Task<> CrossPromotion::LoadInto(std::shared_ptr<Loaded> loaded) {
    std::shared_ptr<LocalAdMaster> master =
        co_await ResourceMaster::Create<LocalAdMaster>(std::string(LocalAdMaster::Address));
    if (master != nullptr && loaded->gone) {
        master->DestroyAddressableAssets();
    } else {
        loaded->master = std::move(master);
    }
}

CrossPromotion::~CrossPromotion() {
    // Tells a load still waiting to give back its master itself, since this destructor will have
    // run by then.
    loaded_->gone = true;
    if (loaded_->master != nullptr) {
        loaded_->master->DestroyAddressableAssets();
    }
}

void CrossPromotion::Load() {
    LoadInto(loaded_).Forget();
}

bool CrossPromotion::Show(std::function<void()> tapped) {
    return loaded_->master != nullptr && LocalAdBanner::Show(world_, *loaded_->master, std::move(tapped));
}

void CrossPromotion::Hide() {
    LocalAdBanner::Hide(world_);
}

bool CrossPromotion::IsShow() const {
    return LocalAdBanner::IsShow(world_);
}

float CrossPromotion::ReferenceWidth() const {
    return ReferenceResolution(world_).x;
}

} // namespace presentation
