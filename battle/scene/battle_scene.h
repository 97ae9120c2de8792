#pragma once

#include "battle/context/battle_context.h"
#include "battle/objects/unit_spawner.h"
#include "battle/scene/battle_card.h"
#include "battle/scene/battle_hand.h"
#include "battle/scene/battle_intro.h"
#include "battle/scene/battle_outcome.h"
#include "battle/scene/enemy_spawner.h"
#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/task.h"
#include "engine/vector.h"
#include "presentation/ui/ui.h"
#include "state/models/help_bit.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BattleData;
class CastleCoreAnimation;
class CastleMaster;
class EnemyStatusParts;
class Monster;

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

// The battle's controller. It runs the loop (the clock, the summon points, taps, the ring, the end
// check and the enemy's summons) and hands the rest to its parts: the set-up and intro, the hand
// and its summons, the enemy's summons, and the outcome (the end, the result and the way back).
// Its fields are the battle's state and the template's references the parts work on. The result
// dialogs, above the scene, answer its due result (BattleResults beside it on its template).
class BattleScene final : public engine::Behaviour {
public:
    static constexpr const char* SceneName = "BattleScene";
    static constexpr const char* MainSceneName = "MainScene";
    static constexpr float StartAnimationTime = 1.0f;
    static constexpr float ShowResultTime = 3.0f;
    static constexpr float SummonRange = 5.0f;
    static constexpr float SummonTime = battle::UnitSpawner::SummonTime;
    static constexpr float SceneFadeTime = 0.3f;

    // The ranking opponent of a ranking battle, set before the scene loads; none in a stage battle.
    static std::optional<battle::Opponent> OtherRank;

    // The running battle's data; null before set-up and once the battle has ended.
    static BattleData* BattleDataInstance();
    static bool IsBattleEnd() { return BattleDataInstance() == nullptr; }
    // Pauses the loop while the help's talk is open; when no talk opens, the loop goes on at once.
    // closed runs when the talk closes.
    static void ShowHelpPaused(HelpBit bit, std::function<void()> closed);

    // References bound by the scene's template.
    engine::Ref<EnemyStatusParts> enemyStatusParts;
    engine::Ref<EnemyStatusParts> allyStatusParts;
    engine::Ref<engine::ui::Text> limitTimeText;
    engine::Ref<engine::ui::Text> attacksTest;
    engine::Ref<engine::GameObject> mapArea;
    engine::Ref<engine::GameObject> summonArea;
    engine::Ref<engine::GameObject> monsterArea;
    engine::Ref<engine::GameObject> weaponArea;
    engine::Ref<BattleCard> battleCard1;
    engine::Ref<BattleCard> battleCard2;
    engine::Ref<BattleCard> battleCard3;
    engine::Ref<BattleCard> battleCard4;
    engine::Ref<BattleCard> nextBattleCard;
    engine::Ref<engine::GameObject> summonPointBar;
    engine::Ref<engine::ui::Text> summonPointText;
    engine::Ref<engine::ui::Button> exitButton;
    engine::Ref<engine::GameObject> enemyRenderPanel;
    engine::Ref<engine::GameObject> playerRenderPanel;
    std::string damageColorSprite;
    std::string deathAnimation;
    std::string summonAnimation;
    std::string showMapMusicMaster;
    engine::Ref<engine::GameObject> noCostText;
    engine::Ref<engine::GameObject> bossPanel;
    engine::Ref<engine::GameObject> bossBackground;
    engine::Ref<engine::GameObject> bossImage;
    std::string bossMusicMaster;
    // Where the main camera looks at the field from.
    engine::Vector3 cameraPosition{0, 0, -10};

    std::vector<std::shared_ptr<Monster>> monsterCards;
    engine::Ref<CastleCoreAnimation> playerCastle;
    engine::Ref<CastleCoreAnimation> enemyCastle;
    std::shared_ptr<CastleMaster> enemyCastleMaster;
    std::vector<std::shared_ptr<Monster>> rankMonsters;
    std::shared_ptr<Monster> nextRankMonster;
    std::vector<std::shared_ptr<Monster>> neededRankMonsters;
    bool isSummoning = false;
    UI::RenderTimer renderTimer1{0.3f};
    UI::RenderTimer renderTimerEndCheck{0.5f};
    UI::RenderTimer renderTimerCreateEnemyMonster{0.2f};
    float elapsedTime = 0;

    const std::shared_ptr<battle::BattleContext>& Context() const { return context_; }
    std::array<BattleCard*, 4> HandCards() const;

    // The hand and its summons.
    void ShowCard(const std::shared_ptr<Monster>& useMonster) { hand_.ShowCard(useMonster); }
    void UpdateSummonPoint() { hand_.UpdateSummonPoint(); }
    void SetSummonArea() { hand_.SetSummonArea(); }
    // The tap on the field at a world point (the pointer's, converted by the main camera).
    void TapScreen(engine::Vector3 worldPoint) { hand_.TapScreen(worldPoint); }
    engine::Task<> Summon(BattleCard& battleCard, engine::Vector3 position, CastleCoreAnimation* castle,
                          std::optional<int> summonUnitCount) {
        return hand_.Summon(battleCard, position, castle, summonUnitCount);
    }
    // The summon both sides share; nothing before the set-up has made the battle.
    engine::Task<> Summon(std::shared_ptr<Monster> monster, engine::Vector3 position,
                          CastleCoreAnimation* castle, std::optional<int> summonUnitCount);
    // The enemy's summons.
    engine::Task<> CreateEnemyMonster() { return enemy_.CreateEnemyMonster(); }
    // The loop's clock.
    void UpdateLimitTime();
    // The outcome.
    void CheckBattleStatus() { outcome_.CheckBattleStatus(); }
    engine::Task<> BattleEnd() { return outcome_.BattleEnd(); }
    void TapExitButton() { outcome_.TapExitButton(); }
    void NextScene() { outcome_.NextScene(); }

    // How the battle ended, for the simulator and tests: none while it runs.
    using Result = battle::BattleOutcome::Result;
    Result BattleResult() const { return outcome_.BattleResult(); }
    bool Left() const { return outcome_.Left(); }
    // The result, once it is due for its dialog (3 s after the fall).
    engine::Subject<Result>& ResultDue() { return outcome_.ResultDue(); }
    // Both castles stood on the field.
    bool CastlesSet() const { return intro_.CastlesSet(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend class battle::BattleIntro;
    // Makes the battle of this data the running one, with its spawner.
    void Adopt(std::shared_ptr<BattleData> data);

    std::shared_ptr<battle::BattleContext> context_;
    std::unique_ptr<battle::UnitSpawner> spawner_;
    battle::BattleIntro intro_{*this};
    battle::BattleHand hand_{*this};
    battle::EnemySpawner enemy_{*this};
    battle::BattleOutcome outcome_{*this};
};
