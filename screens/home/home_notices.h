#pragma once

#include "presentation/notices/dialog_notices.h"

namespace engine {
class World;
}

namespace screens {

// The rules' notices as the game shows them: the common dialogs and help talks, the castle's
// level-up notice and the gold shop's dialog. The world must outlive the installation.
class HomeNotices final : public presentation::DialogNotices {
public:
    explicit HomeNotices(engine::World& world) : DialogNotices(world), world_(world) {}

    void LevelUp(Castle& castle) override;
    void BuyGold() override;

private:
    engine::World& world_;
};

} // namespace screens
