#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/ui/ui.h"
#include "state/text/localization.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ChestMaster;

// One chest of the main screen's chest row: its picture and price, or a lock until the player's
// stage reaches the chest's. It renders again every 2 s, so prices and locks follow purchases and
// progress.
class ChestCellView final : public engine::Behaviour {
public:
    static constexpr const char* PrayerPriceColor = "#BB4BE7";

    engine::Ref<engine::ui::Image> chestImage;
    engine::Ref<engine::ui::Text> chestPriceText;
    std::string chestsSpriteAtlas = "Sprites/Chest";
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::GameObject> lockPanel;
    std::vector<Localization::MultiLine> localize = Localization::MultiLine::Create();
    std::shared_ptr<ChestMaster> chestMaster;
    std::function<void(const std::shared_ptr<ChestMaster>&)> callback;
    UI::RenderTimer renderTimer{2.0f};

    void Render(std::shared_ptr<ChestMaster> chest,
                std::function<void(const std::shared_ptr<ChestMaster>&)> tapped);
    // The player's stage is below the chest's.
    bool IsLock() const;
    // Locked: the message of the stage that opens it; otherwise the callback with the chest.
    void Tap();

protected:
    void Start() override;
    void Update() override;

private:
    void Render();
};
