#include "battle/units/nav_mesh_agent_2d.h"
#include "engine/nav/detour_nav_mesh.h"
#include "tests/support/frame_pump.h"
#include "tests/support/straight_nav_mesh.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using engine::Vector2;

class NavMeshAgentTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so pump_ must stay above object_,
    // and object_ above agent_.
    NavMeshAgentTest()
        : object_(pump_.GetWorld().CreateObject("Walker")), agent_(object_.AddComponent<NavMeshAgent2D>()) {
        agent_.navMesh = &mesh_;
    }
    void PlaceAt(Vector2 point) { object_.GetTransform().localPosition = {point.x, point.y, 0}; }
    Vector2 Position() const {
        return {object_.GetTransform().localPosition.x, object_.GetTransform().localPosition.y};
    }

    support::FramePump pump_;
    support::StraightNavMesh mesh_;
    engine::GameObject& object_;
    NavMeshAgent2D& agent_;
};

TEST_F(NavMeshAgentTest, EachStepFollowsTheCornerRule) {
    struct Case {
        const char* name;
        Vector2 start;
        std::optional<Vector2> snappedStart;
        std::vector<Vector2> between;
        bool fails;
        float stopping;
        Vector2 expectedPosition;
        Vector2 expectedCorner;
    };
    // A point that lies on none of the paths, so a corner left unchanged can be told from one that
    // was written.
    const Vector2 kept{-7, -7};
    const Vector2 target{0, 10};
    // A step is 1 x 0.02 = 0.02 long. With 0.01 left the agent lands on the target instead of
    // passing it, and with exactly 0.5 left and a stopping distance of 0.5 it stays where it is.
    const Case cases[] = {
        {"on the first corner: toward the second, reported",
         {0, 0},
         {},
         {{1, 0}},
         false,
         0,
         {0.02f, 0},
         {1, 0}},
        {"0.06 from the first corner: toward it, corner kept",
         {0, 0},
         Vector2{0.06f, 0},
         {},
         false,
         0,
         {0.02f, 0},
         kept},
        {"no complete path: straight, corner is the target", {0, 0}, {}, {}, true, 0, {0, 0.02f}, target},
        {"within the stopping distance: no step", {0, 9.5f}, {}, {}, false, 0.5f, {0, 9.5f}, kept},
        {"a remaining 0.01 is covered exactly", {0, 9.99f}, {}, {}, true, 0, target, target},
    };
    for (const Case& c : cases) {
        // The agent and the mesh serve all cases, so each input is set again before the call.
        PlaceAt(c.start);
        mesh_.between = c.between;
        mesh_.fails = c.fails;
        agent_.stoppingDistance = c.stopping;
        agent_.speed = 1;
        agent_.choiceCornerPosition = kept;
        mesh_.snappedStart = c.snappedStart;
        agent_.SetDestination(target, 0.02f);
        EXPECT_NEAR(Position().x, c.expectedPosition.x, 1e-5f) << c.name;
        EXPECT_NEAR(Position().y, c.expectedPosition.y, 1e-5f) << c.name;
        EXPECT_EQ(agent_.choiceCornerPosition, c.expectedCorner) << c.name;
        // The destination is remembered even when the agent takes no step.
        EXPECT_EQ(agent_.destination(), target) << c.name;
    }
}

TEST_F(NavMeshAgentTest, AWalkerOnARealMeshGoesRoundTheObstacleAndArrives) {
    engine::nav::NavMeshSource source;
    source.outline = {{0, 0}, {10, 0}, {10, 20}, {0, 20}};
    // The wall starts at x = -1, outside the outline, so there is no gap on the left; the way
    // round is between x = 7 and x = 10.
    source.obstacles = {{{-1, 9}, {7, 9}, {7, 11}, {-1, 11}}};
    std::string error;
    const auto mesh = engine::nav::DetourNavMesh::Build(source, error);
    ASSERT_NE(mesh, nullptr) << error;
    // The agent gets a plain pointer, so mesh has to stay alive as long as the agent is being
    // moved.
    agent_.navMesh = mesh.get();
    agent_.speed = 4;
    PlaceAt({2, 2});
    // 10 s at speed 4 allow 40 units of walking, about twice the roughly 19 that the way round the
    // wall needs.
    for (int frame = 0; frame < 64 * 10; ++frame) {
        agent_.SetDestination({2, 18}, support::FramePump::FrameSeconds);
        const Vector2 at = Position();
        // The forbidden area is 0.1 smaller than the wall, so walking along its edge is allowed.
        ASSERT_FALSE(at.x < 6.9f && at.y > 9.1f && at.y < 10.9f)
            << "inside the wall at " << at.x << ", " << at.y;
    }
    EXPECT_NEAR(Position().x, 2, 0.01f);
    EXPECT_NEAR(Position().y, 18, 0.01f);
}

} // namespace
