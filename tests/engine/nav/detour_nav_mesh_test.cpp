/*
 * Checks that a walkable outline with obstacles is baked into a mesh that gives paths, and that a
 * source which cannot be baked is refused with a reason. Build returns null and fills the error
 * text on refusal; otherwise the mesh answers CalculatePath with a list of corners. Tolerances are
 * needed because the bake works on a grid of cells, so edges may lie slightly off the given
 * outline.
 */
#include "engine/nav/detour_nav_mesh.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using engine::Vector2;
using engine::nav::DetourNavMesh;
using engine::nav::NavMeshSource;
using engine::nav::NavPath;

// A 10 x 20 field with a wall across the middle that leaves a gap on the right.
NavMeshSource FieldWithWall() {
    NavMeshSource source;
    source.outline = {{0, 0}, {10, 0}, {10, 20}, {0, 20}};
    // The wall starts at x = -1, outside the field, so no slit stays open on the left. The gap
    // runs from x = 7 to x = 10.
    source.obstacles = {{{-1, 9}, {7, 9}, {7, 11}, {-1, 11}}};
    return source;
}

std::unique_ptr<DetourNavMesh> Build(const NavMeshSource& source) {
    std::string error;
    auto mesh = DetourNavMesh::Build(source, error);
    // The reason for a refusal goes into the failure message, as callers see just the null
    // pointer.
    EXPECT_NE(mesh, nullptr) << error;
    return mesh;
}

TEST(DetourNavMeshTest, AnOpenFieldGivesAStraightPathFromStartToEnd) {
    NavMeshSource source;
    source.outline = {{0, 0}, {10, 0}, {10, 20}, {0, 20}};
    const auto mesh = Build(source);
    NavPath path;
    ASSERT_TRUE(mesh->CalculatePath({2, 2}, {8, 18}, path));
    // Two corners are the start and the end alone: nothing in an open field forces a turn.
    ASSERT_EQ(path.corners.size(), 2u);
    EXPECT_NEAR(path.corners.front().x, 2, 0.01f);
    EXPECT_NEAR(path.corners.front().y, 2, 0.01f);
    EXPECT_NEAR(path.corners.back().x, 8, 0.01f);
    EXPECT_NEAR(path.corners.back().y, 18, 0.01f);
}

TEST(DetourNavMeshTest, APathTurnsRoundAnObstacleThroughItsGap) {
    const auto mesh = Build(FieldWithWall());
    NavPath path;
    ASSERT_TRUE(mesh->CalculatePath({2, 2}, {2, 18}, path));
    // Start and end lie on either side of the wall at x = 2, so at least one turn must come
    // between them.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, 2, 0.01f);
    bool throughGap = false;
    for (const Vector2 corner : path.corners) {
        // Allows 0.1 around the wall's right end, whose corners are (7, 9) and (7, 11). The check
        // below leaves a margin of about 0.2 instead, so a corner that lies right on the wall's
        // edge is not taken for one inside it.
        throughGap |= corner.x >= 6.9f && corner.y >= 8.9f && corner.y <= 11.1f;
        EXPECT_FALSE(corner.x < 6.8f && corner.y > 9.2f && corner.y < 10.8f) << "a corner inside the wall";
    }
    EXPECT_TRUE(throughGap);
}

TEST(DetourNavMeshTest, EndsOffTheMeshAreSnappedOrGiveAnIncompletePath) {
    const auto mesh = Build(FieldWithWall());
    NavPath path;
    EXPECT_TRUE(mesh->CalculatePath({2, 2}, {11, 2}, path)) << "one unit beyond the edge is snapped";
    EXPECT_NEAR(path.corners.back().x, 10, 0.15f);

    EXPECT_FALSE(mesh->CalculatePath({2, 2}, {30, 2}, path));
    // The same path object held a result before, so a failed call has to empty it and not leave
    // the old corners.
    EXPECT_TRUE(path.corners.empty());
    EXPECT_TRUE(mesh->CalculatePath({2, 2}, {3, 10}, path)) << "inside the wall, a unit from walkable ground";

    NavMeshSource nearOnly = FieldWithWall();
    // The point (3, 10) lies 1 unit from the wall's edges at y = 9 and y = 11. The default
    // distance reaches that far, half a unit does not.
    nearOnly.snapDistance = 0.5f;
    EXPECT_FALSE(Build(nearOnly)->CalculatePath({2, 2}, {3, 10}, path));
}

TEST(DetourNavMeshTest, ASourceThatCannotBeBakedIsRefusedWithItsReason) {
    struct Case {
        const char* name;
        NavMeshSource source;
    };
    NavMeshSource concave;
    // The point (5, 2) cuts a notch into the right side, which makes the outline concave.
    concave.outline = {{0, 0}, {10, 0}, {5, 2}, {10, 10}, {0, 10}};
    NavMeshSource tooFew;
    tooFew.outline = {{0, 0}, {1, 0}};
    NavMeshSource badObstacle = FieldWithWall();
    badObstacle.obstacles.push_back({{1, 1}, {2, 2}});
    NavMeshSource coveredWhole = FieldWithWall();
    // Reaches 1 unit past the field on every side, so no walkable ground is left.
    coveredWhole.obstacles = {{{-1, -1}, {11, -1}, {11, 21}, {-1, 21}}};
    const Case cases[] = {{"concave outline", concave},
                          {"two points", tooFew},
                          {"obstacle of two points", badObstacle},
                          {"nothing walkable", coveredWhole}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(DetourNavMesh::Build(c.source, error), nullptr) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

// Far outlines once overflowed the grid's cell counts inside the bake; huge ones could not be
// allocated and read as "no walkable area".
TEST(DetourNavMeshTest, AMapPastItsBoundsIsRefusedNamingTheBoundBeforeAnythingIsBaked) {
    struct Case {
        const char* name;
        NavMeshSource source;
        std::string error;
    };
    // Takes half the side length, which is also the farthest coordinate. So square(1'000) lies
    // just on the bound of 1000 units, passes that check and is refused by the cell count instead.
    const auto square = [](float half) {
        NavMeshSource source;
        source.outline = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
        return source;
    };
    NavMeshSource farObstacle = FieldWithWall();
    // The wall is already obstacle 0, so the message counts this one as obstacle 1.
    farObstacle.obstacles.push_back({{-3e8f, -3e8f}, {3e8f, -3e8f}, {3e8f, 3e8f}});
    NavMeshSource fineCells = FieldWithWall();
    // 10 and 20 units at 0.001 per cell are 10,000 and 20,000 cells; the expected message has 4
    // more on each axis. The product, about 200 million, is far above the limit of 4194304.
    fineCells.cellSize = 0.001f;
    const Case cases[] = {
        {"an outline of about 3e8", square(3e8f),
         "the walkable outline reaches past 1000 units from the map's origin"},
        {"a map of 20,000 x 20,000", square(10'000), "the walkable outline reaches past 1000 units"},
        {"an obstacle of about 3e8", farObstacle, "obstacle 1 reaches past 1000 units from the map's origin"},
        {"a map of 2,000 x 2,000", square(1'000), "the outline spans 20004 x 20004 cells, more than 4194304"},
        {"cells of a thousandth", fineCells, "the outline spans 10004 x 20004 cells, more than 4194304"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(DetourNavMesh::Build(c.source, error), nullptr) << c.name;
        // Looks for the expected text anywhere in the message, so a case may give just a part of
        // it.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
}

} // namespace
