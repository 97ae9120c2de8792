#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/task.h"
#include "engine/ui/button.h"
#include "presentation/ui/ui.h"

#include <string>

// The footer of the five home screens: one button per screen (the current one lit and idle),
// the settings badge inviting a review and the badge of buildings ready to level up.
class FotterPanel : public engine::Behaviour {
public:
    static constexpr float SceneFadeSeconds = 0.3f;

    engine::Ref<engine::ui::Button> shopButton;
    engine::Ref<engine::ui::Button> deckButton;
    engine::Ref<engine::ui::Button> mainButton;
    engine::Ref<engine::ui::Button> buildingButton;
    engine::Ref<engine::ui::Button> settingButton;
    std::string onSprite;
    std::string offSprite;
    UI::RenderTimer renderTimer{1.0f};
    UI::RenderTimer renderTimer5{5.0f};
    bool isRenderBuildingCount = false;

    void ChangeScene(const std::string& name);
    void TapDeck() { ChangeScene("DeckScene"); }
    void TapBuilding() { ChangeScene("BuildingScene"); }
    // Not awaited; at most one count runs at a time.
    void ShowBuildingCount();

protected:
    void Awake() override;
    void Start() override { ShowBuildingCount(); }
    void Update() override;

private:
    engine::Task<> CountBuildings();
};
