#pragma once

#include "state/services/notices_port.h"

namespace engine {
class World;
}

namespace presentation {

// The rules' notices as the common dialogs and the help talks of the world, which must outlive
// the installation. The level-up and the gold shop are dialogs of the home screens, which show
// them through a notices of their own; here they show nothing.
class DialogNotices : public services::NoticesPort {
public:
    explicit DialogNotices(engine::World& world) : world_(world) {}

    engine::Task<> Alert(std::string text) override;
    engine::Task<bool> Confirm(std::string text) override;
    engine::Task<> Help(HelpBit bit) override;
    void LevelUp(Castle&) override {}
    void BuyGold() override {}
    void PrayerReward(PrayerSource source, int prayers) override;

private:
    engine::World& world_;
};

} // namespace presentation
