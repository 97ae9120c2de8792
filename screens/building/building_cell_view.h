#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/subject.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/text/localization.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Building;

// One row of the building list: the building's icon, level and name, description and what its next
// level needs (orange where it falls short, "Max" at the top), and the button that builds or
// raises it after a confirmation.
class BuildingCellView final : public engine::Behaviour {
public:
    static constexpr const char* BurstName = "BurstName";
    static constexpr float BurstSeconds = 3;

    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> needAttacksText;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> detailText;
    engine::Ref<engine::ui::Text> needGoldText;
    engine::Ref<engine::ui::Text> needWoodText;
    engine::Ref<engine::ui::Button> button;
    // The button's label: "Build" for an unbuilt kind, "LevelUp" for an owned one.
    engine::Ref<engine::ui::Text> buttonText;
    // The sound master of a level-up.
    std::string levelUpSound;
    std::string burstParticleSystemPrefab;
    // "MaxLevel", "NotEnoughAttacks", "NotEnoughWoods", "BuildingLevelUP", "BuildingConfirm", those
    // two followed by "Complete", and the button's "Build" and "LevelUp".
    std::vector<Localization::MultiLine> localize = Localization::MultiLine::Create();
    std::shared_ptr<Building> building;

    // Every row redraws on its message.
    static engine::Subject<bool>& renderObserver();

    void Render(std::shared_ptr<Building> shown);
    // Checks the top level, the stage and the wood in turn (each shortfall is an alert), then asks.
    void TapButton();

protected:
    void Awake() override;

private:
    std::string Text(std::string_view key) const;
    // The confirmation's agreement: pays and raises the building, then the feedback.
    void LevelUp(const std::shared_ptr<Building>& target, const std::string& confirmKey);
};
