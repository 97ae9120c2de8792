#pragma once

#include "engine/asset_reference.h"
#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/task.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/ui/screen_registration.h"
#include "presentation/ui/ui.h"
#include "state/text/localization.h"

#include <string>
#include <string_view>
#include <vector>

class ChestScroller;
class FotterPanel;
class GameData;

// The home screen: the castle, the stage counter with the battle skip, the attack counts, the
// building shortcuts, the ranking and daily-event buttons and the chest row. It starts stage
// battles, runs skips, collects the mine and the temple, and plays the first-time help and the
// login bonus once per visit.
class MainScene : public engine::Behaviour {
public:
    static const ScreenRegistration Registration;

    static constexpr float SceneFadeSeconds = 0.3f;
    static constexpr int HelpDelayFrames = 10;
    static constexpr int RankingBadgeLimit = 99;

    engine::Ref<engine::ui::Text> castleLevelText;
    engine::Ref<engine::ui::Text> castleNameText;
    engine::Ref<engine::GameObject> expBar;
    engine::Ref<engine::ui::Text> expText;
    engine::Ref<engine::ui::Text> attacksText;
    engine::Ref<engine::ui::Button> rankingButton;
    engine::Ref<engine::ui::Button> dailyEventButton;
    engine::Ref<engine::GameObject> dailyEventDoneImage;
    engine::Ref<engine::ui::Button> goBattleButton;
    engine::Ref<engine::ui::Button> skipBattleButton;
    engine::Ref<engine::ui::Text> limitAttackCountText;
    engine::Ref<engine::GameObject> recoveryLimitAttackCountPanel;
    engine::Ref<engine::ui::Text> recoveryLimitAttackCountText;
    engine::Ref<ChestScroller> chestRenderArea;
    engine::Ref<FotterPanel> fotterPanel;
    std::vector<Localization::MultiLine> localize = Localization::MultiLine::Create();
    engine::AssetReference mainMusicReference;
    engine::Ref<engine::ui::Button> mineButton;
    engine::Ref<engine::ui::Image> mineImage;
    engine::Ref<engine::ui::Text> mineValueText;
    engine::Ref<engine::ui::Button> templeButton;
    engine::Ref<engine::ui::Image> templeImage;
    engine::Ref<engine::ui::Text> templeValueText;
    engine::Ref<engine::ui::Button> chatButton;
    engine::Ref<engine::ui::Image> chatImage;
    // The castle's picture, which grows with its level.
    engine::Ref<engine::ui::Image> castleImage;
    UI::RenderTimer renderTimer{1.0f};
    UI::RenderTimer renderTimer2{2.0f};

    void Render();
    void RenderSkipBattleButton();
    void RenderAttacks();
    void RenderBuilding();
    void UpdateRender();
    // Not awaited; it ends when the screen goes.
    void ShowHelp();
    void GoBattleButtonTap();
    void TapSkipBattleButton();
    void RunSkipBattle();
    void TapMine();
    void TapTemple();
    void TapChat();

    // The castle picture of a castle level.
    static std::string CastleSprite(int level);

protected:
    void Start() override;
    void Update() override;

private:
    std::string Text(std::string_view key) const;
    void StartBattle();
    void RenderRanking();
    engine::Task<> ShowRankingPlace();
    void RenderDailyEvents();
    engine::Task<> HelpSequence();
    // The one help after the first battle's that applies, if any.
    engine::Task<> NextHelp(const GameData& data);
    void PayLoginBonus();
    // Runs the action when the talk closes, unless the screen has gone by then.
    std::function<void()> WhileAlive(std::function<void(MainScene&)> action);
    void Spotlight(engine::GameObject* target, std::function<void(MainScene&)> onTap);
    void SpotlightFooter(engine::Ref<engine::ui::Button> FotterPanel::*button, void (FotterPanel::*tap)());
};
