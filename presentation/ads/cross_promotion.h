#pragma once

#include "engine/task.h"
#include "online/ads/local_ad_slot.h"
#include "presentation/ads/local_ad_master.h"

#include <memory>

namespace engine {
class World;
}

namespace presentation {

// The cross-promotion banner on the world's screens, with the games of the shipped LocalAdMaster.
// Shows nothing until the master has loaded, or when it cannot be read.
class CrossPromotion final : public online::LocalAdSlot {
public:
    explicit CrossPromotion(engine::World& world) : world_(world) {}
    ~CrossPromotion() override;
    CrossPromotion(const CrossPromotion&) = delete;
    CrossPromotion& operator=(const CrossPromotion&) = delete;

    // Starts loading the master; the content must be installed.
    void Load();

    bool Show(std::function<void()> tapped) override;
    void Hide() override;
    bool IsShow() const override;
    float ReferenceWidth() const override;

private:
    // Shared with the load, which lets go of a master that arrives after the slot is gone.
    struct Loaded {
        std::shared_ptr<LocalAdMaster> master;
        bool gone = false;
    };
    static engine::Task<> LoadInto(std::shared_ptr<Loaded> loaded);

    engine::World& world_;
    std::shared_ptr<Loaded> loaded_ = std::make_shared<Loaded>();
};

} // namespace presentation
