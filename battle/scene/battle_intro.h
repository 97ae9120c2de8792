#pragma once

#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/task.h"
#include "engine/vector.h"

#include <array>
#include <memory>
#include <string>

class BattleScene;

namespace engine {
class GameObject;
namespace nav {
class NavMesh;
}
} // namespace engine

namespace battle {

// The battle scene from its first frame until the battle runs: the battle data, the card queue,
// the enemy castle and its map with both castles, the weapons and their sounds, then the intro
// (the panels and the map coming in), the boss announcement and the battle's one first-time help.
// A battle that cannot be set up says so and goes back.
class BattleIntro {
public:
    explicit BattleIntro(BattleScene& scene);
    ~BattleIntro();
    BattleIntro(const BattleIntro&) = delete;
    BattleIntro& operator=(const BattleIntro&) = delete;

    // Started once, not awaited: it makes the battle at once and goes on over the loads.
    engine::Task<> InitSetting();
    // On the first frame: the panels wait beside the screen for the intro, which slides them in,
    // so none shows in its place first.
    void PlacePanelsOut();
    void HideBossPanel();
    // Both castles stood on the field.
    bool CastlesSet() const { return castlesSet_; }

private:
    struct IncomingPanel {
        engine::Ref<engine::GameObject> panel;
        // -1 comes in from the left, 1 from the right.
        float side;
    };
    std::array<IncomingPanel, 2> IncomingPanels() const;
    engine::Task<bool> LoadMap();
    engine::Task<> LoadRankMonsters();
    bool InitCastles(engine::GameObject& map);
    void SetUpFailed(const std::string& why);
    engine::Task<> ShowAnimationMap(engine::Ref<engine::GameObject> map);
    engine::Routine ShowBossPanel();
    void ShowHelp();

    BattleScene& scene_;
    std::unique_ptr<engine::nav::NavMesh> navMesh_;
    bool castlesSet_ = false;
    std::array<engine::Vector3, 2> panelHomes_{};
};

} // namespace battle
