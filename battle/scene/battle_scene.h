#pragma once

#include "battle/context/battle_context.h"
#include "battle/scene/battle_card.h"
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
class MonsterCoreAnimation;

namespace engine {
class GameObject;
namespace nav {
class NavMesh;
}
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

// The battle's controller: sets the battle up (the battle data, the card queue, the enemy castle
// and its map, both castles, the weapons and their sounds, the intro and the first-time help),
// runs its loop (clock, summon points, taps, the ring, the end check and the enemy's summons),
// ends it and leaves for the main screen.
class BattleScene final : public engine::Behaviour {
public:
    static constexpr const char* SceneName = "BattleScene";
    static constexpr const char* MainSceneName = "MainScene";
    static constexpr float StartAnimationTime = 1.0f;
    static constexpr float ShowResultTime = 3.0f;
    static constexpr float SummonRange = 5.0f;
    static constexpr float SummonTime = 1.2f;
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

    // Dealing: the summoned monster goes to the queue's end, the empty hand slots take the first
    // queue entries the hand does not show, the preview takes entry 4 (none with fewer cards).
    void ShowCard(const std::shared_ptr<Monster>& useMonster);
    void UpdateSummonPoint();
    void SetSummonArea();
    // The tap on the field at a world point (the pointer's, converted by the main camera).
    void TapScreen(engine::Vector3 worldPoint);
    engine::Task<> Summon(BattleCard& battleCard, engine::Vector3 position, CastleCoreAnimation* castle,
                          std::optional<int> summonUnitCount);
    engine::Task<> Summon(std::shared_ptr<Monster> monster, engine::Vector3 position,
                          CastleCoreAnimation* castle, std::optional<int> summonUnitCount);
    engine::Task<> CreateEnemyMonster();
    void UpdateLimitTime();
    void CheckBattleStatus();
    engine::Task<> BattleEnd();
    void TapExitButton();
    void NextScene();

    // How the battle ended, for the simulator and tests: none while it runs.
    enum class Result { None, Win, Lose };
    Result BattleResult() const { return result_; }
    bool Left() const { return left_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task<> InitSetting();
    engine::Task<bool> LoadMap();
    engine::Task<> LoadRankMonsters();
    bool InitCastles(engine::GameObject& map);
    engine::Task<> ShowAnimationMap(engine::Ref<engine::GameObject> map);
    engine::Routine ShowBossPanel();
    void ShowHelp();
    void ShowNoCostMessage();
    void AddAnimationToSummonText();
    engine::Task<> ShowMonster(std::shared_ptr<Monster> monster, engine::Vector3 position,
                               CastleCoreAnimation* castle, std::optional<int> summonUnitCount);
    engine::Task<> ShowMonsterAnimation(engine::Ref<MonsterCoreAnimation> unit,
                                        std::shared_ptr<Monster> monster,
                                        engine::Ref<CastleCoreAnimation> castle);
    void OnSummonRequest(MonsterCoreAnimation& unit);
    std::vector<std::shared_ptr<Monster>> ChooseEnemyMonsters();
    void ShowWinResult();
    engine::Task<> ExitGame();
    void SetUpFailed(const std::string& why);
    // Makes the battle's context the running one.
    void Adopt(std::shared_ptr<battle::BattleContext> context);

    std::shared_ptr<battle::BattleContext> context_;
    std::unique_ptr<engine::nav::NavMesh> navMesh_;
    engine::Vector3 noCostTextStartPosition;
    int shownPoints_ = 0;
    Result result_ = Result::None;
    bool castlesSet_ = false;
    bool ending_ = false;
    bool ended_ = false;
    bool left_ = false;
    bool exiting_ = false;
};
