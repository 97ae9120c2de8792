/*
 * Turns a flat convex outline with convex obstacles into a Detour navigation mesh and answers path
 * queries on it. Build checks the source, has Recast rasterise the outline, cut out the obstacles
 * and trace the rest into polygons, then packs these into a single tile; a failure gives null and
 * a reason. The Recast products live in a Bake that ends with Build. CalculatePath snaps both
 * points to the mesh, finds a corridor of polygons and pulls it tight into corners. The flag Build
 * sets on walkable polygons must be the one its filter asks for.
 */
#include "engine/nav/detour_nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace engine::nav {

namespace {

// The mesh is baked on the plane y = 0 of Recast's y-up space: map x is x, map y is z.
constexpr float CellHeight = 0.1f;
// Height and climb count cells of CellHeight: 2 cells are 0.2 units and 1 cell is 0.1.
constexpr int WalkableHeightCells = 2;
constexpr int WalkableClimbCells = 1;
// A longer corridor is cut off, so its last polygon is not the end polygon and the path counts as
// incomplete.
constexpr int MaxPathPolygons = 256;
constexpr int MaxCorners = 256;
// The search's node pool; a search that runs out of nodes gives the best partial corridor found so
// far.
constexpr int QueryNodes = 2048;
constexpr unsigned short WalkableFlag = 1;

// Takes the sign of the cross product at each corner and refuses a mix of signs, so either winding
// passes. For (0,0), (1,0), (1,1) the cross is 1 * 1 - 0 * 0 = 1, a positive turn. Straight or
// repeated points give 0 and are passed over; if all points lie on one line, turn stays 0 and the
// polygon is refused.
bool IsConvex(const std::vector<Vector2>& polygon) {
    if (polygon.size() < 3) {
        return false;
    }
    int turn = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[(i + 1) % polygon.size()];
        const Vector2 c = polygon[(i + 2) % polygon.size()];
        // NaN compares false both ways and would pass as a straight corner, so it is refused here;
        // each point is a once.
        if (!std::isfinite(a.x) || !std::isfinite(a.y)) {
            return false;
        }
        const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        const int sign = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
        if (sign != 0 && turn != 0 && sign != turn) {
            return false;
        }
        turn = sign != 0 ? sign : turn;
    }
    return turn != 0;
}

// Map point (3, 7) becomes the three floats 3, 0, 7.
std::vector<float> ToRecast(const std::vector<Vector2>& polygon) {
    std::vector<float> vertices;
    vertices.reserve(polygon.size() * 3);
    for (const Vector2 point : polygon) {
        vertices.insert(vertices.end(), {point.x, 0.0f, point.y});
    }
    return vertices;
}

// Recast's intermediate products, freed together.
struct Bake {
    // False turns off Recast's own logging and timers.
    rcContext context{false};
    rcHeightfield* heightfield = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polygons = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();

    Bake() = default;
    // The destructor frees raw pointers, so a copy would free them twice.
    Bake(const Bake&) = delete;
    Bake& operator=(const Bake&) = delete;
    ~Bake() {
        rcFreeHeightField(heightfield);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polygons);
        rcFreePolyMeshDetail(detail);
    }
};

// The baking grid over the outline, with a margin of two cells.
struct Grid {
    float boundsMin[3];
    float boundsMax[3];
    double width;
    double height;
};

// Needs a non-empty outline and a cell size above 0, which Build checks first. An outline from x 0
// to 10 with cells of 0.5 gets a pad of 1, bounds of -1 to 11 and a width of 12 / 0.5 = 24 cells.
// The vertical bounds of -1 to 1 keep the floor at 0 well inside.
Grid GridOf(const NavMeshSource& source) {
    const auto [minX, maxX] = std::minmax_element(source.outline.begin(), source.outline.end(),
                                                  [](Vector2 a, Vector2 b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(source.outline.begin(), source.outline.end(),
                                                  [](Vector2 a, Vector2 b) { return a.y < b.y; });
    const float pad = source.cellSize * 2;
    Grid grid{{minX->x - pad, -1.0f, minY->y - pad}, {maxX->x + pad, 1.0f, maxY->y + pad}, 0, 0};
    // In double: a grid past the bound must not overflow while it is measured.
    grid.width = std::ceil((static_cast<double>(grid.boundsMax[0]) - grid.boundsMin[0]) / source.cellSize);
    grid.height = std::ceil((static_cast<double>(grid.boundsMax[2]) - grid.boundsMin[2]) / source.cellSize);
    return grid;
}

// Why the source lies past what a map may span, or nothing.
std::optional<std::string> PastBounds(const NavMeshSource& source) {
    const auto outside = [](const std::vector<Vector2>& polygon) {
        return std::any_of(polygon.begin(), polygon.end(), [](Vector2 point) {
            return std::abs(point.x) > DetourNavMesh::MaxCoordinate ||
                   std::abs(point.y) > DetourNavMesh::MaxCoordinate;
        });
    };
    const std::string extent = std::to_string(static_cast<int>(DetourNavMesh::MaxCoordinate));
    if (outside(source.outline)) {
        return "the walkable outline reaches past " + extent + " units from the map's origin";
    }
    for (std::size_t i = 0; i < source.obstacles.size(); ++i) {
        if (outside(source.obstacles[i])) {
            return "obstacle " + std::to_string(i) + " reaches past " + extent +
                   " units from the map's origin";
        }
    }
    // The height field allocates for each cell and takes its sizes as int, so the product is
    // bounded before BakePolygons casts and allocates.
    const Grid grid = GridOf(source);
    if (grid.width * grid.height > static_cast<double>(DetourNavMesh::MaxCells)) {
        return "the outline spans " + std::to_string(static_cast<long long>(grid.width)) + " x " +
               std::to_string(static_cast<long long>(grid.height)) + " cells, more than " +
               std::to_string(DetourNavMesh::MaxCells);
    }
    return std::nullopt;
}

// Why the bake stopped, or nothing once the polygons are built.
std::optional<std::string> BakePolygons(const NavMeshSource& source, Bake& bake) {
    const Grid grid = GridOf(source);
    if (!rcCreateHeightfield(&bake.context, *bake.heightfield, static_cast<int>(grid.width),
                             static_cast<int>(grid.height), grid.boundsMin, grid.boundsMax, source.cellSize,
                             CellHeight)) {
        return "the height field could not be allocated";
    }
    const std::vector<float> floor = ToRecast(source.outline);
    std::vector<int> triangles;
    // A fan around point 0: five points give (0,1,2), (0,2,3) and (0,3,4). It covers exactly the
    // outline because the outline is convex.
    for (std::size_t i = 1; i + 1 < source.outline.size(); ++i) {
        triangles.insert(triangles.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    }
    // Areas are set directly instead of from the triangles' slope, so the outline's winding does
    // not matter.
    const std::vector<unsigned char> areas(triangles.size() / 3, RC_WALKABLE_AREA);
    if (!rcRasterizeTriangles(&bake.context, floor.data(), static_cast<int>(source.outline.size()),
                              triangles.data(), areas.data(), static_cast<int>(areas.size()),
                              *bake.heightfield, WalkableClimbCells) ||
        !rcBuildCompactHeightfield(&bake.context, WalkableHeightCells, WalkableClimbCells, *bake.heightfield,
                                   *bake.compact)) {
        return "the outline could not be laid on the height field";
    }
    // Obstacles are cut after the compact field exists and before regions are built, since the
    // later steps leave out cells of the null area. A cell is cut when its centre lies inside, so
    // edges follow the grid.
    for (const auto& obstacle : source.obstacles) {
        const std::vector<float> cut = ToRecast(obstacle);
        rcMarkConvexPolyArea(&bake.context, cut.data(), static_cast<int>(obstacle.size()), -1.0f, 1.0f,
                             RC_NULL_AREA, *bake.compact);
    }
    // Each step reads the product of the one before: distances, regions, contours, polygons, then
    // detail. The || chain stops at the first failure, so no step runs on an unfinished product.
    if (!rcBuildDistanceField(&bake.context, *bake.compact) ||
        !rcBuildRegions(&bake.context, *bake.compact, 0, 4, 20) ||
        !rcBuildContours(&bake.context, *bake.compact, source.cellSize * 1.3f, 0, *bake.contours) ||
        !rcBuildPolyMesh(&bake.context, *bake.contours, DT_VERTS_PER_POLYGON, *bake.polygons) ||
        !rcBuildPolyMeshDetail(&bake.context, *bake.polygons, *bake.compact, source.cellSize * 6, CellHeight,
                               *bake.detail)) {
        return "the walkable area could not be traced into polygons";
    }
    return std::nullopt;
}

} // namespace

DetourNavMesh::~DetourNavMesh() {
    // The query points into the mesh, so it is freed first. This also runs when Build gives up on
    // a half-made object.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::unique_ptr<DetourNavMesh> DetourNavMesh::Build(const NavMeshSource& source, std::string& error) {
    if (!IsConvex(source.outline)) {
        error = "the walkable outline is not a convex polygon of three or more points";
        return nullptr;
    }
    // Written as negated comparisons so that NaN is refused as well.
    if (!(source.cellSize > 0) || !(source.snapDistance >= 0)) {
        error = "the cell size must be above 0 and the snap distance 0 or more";
        return nullptr;
    }
    for (std::size_t i = 0; i < source.obstacles.size(); ++i) {
        if (!IsConvex(source.obstacles[i])) {
            error = "obstacle " + std::to_string(i) + " is not a convex polygon of three or more points";
            return nullptr;
        }
    }
    // Comes after the outline and cell size checks, because it measures the grid from both.
    if (const auto past = PastBounds(source)) {
        error = *past;
        return nullptr;
    }
    Bake bake;
    if (const auto failed = BakePolygons(source, bake)) {
        error = *failed;
        return nullptr;
    }
    // Obstacles may cover the whole outline; tested here, that gets its own message instead of
    // failing later in dtCreateNavMeshData.
    if (bake.polygons->npolys == 0) {
        error = "the outline leaves no walkable area";
        return nullptr;
    }
    for (int i = 0; i < bake.polygons->npolys; ++i) {
        // Recast leaves the flags at 0, and the filter refuses a polygon without WalkableFlag, so
        // without this step no point would snap to the mesh.
        bake.polygons->flags[i] = bake.polygons->areas[i] == RC_WALKABLE_AREA ? WalkableFlag : 0;
    }

    // Fields not set below stay 0: no off-mesh links, and a tile at position 0, 0. The arrays
    // still belong to the bake; dtCreateNavMeshData copies them into its own block.
    dtNavMeshCreateParams params{};
    const rcPolyMesh& polygons = *bake.polygons;
    const rcPolyMeshDetail& detail = *bake.detail;
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.walkableHeight = WalkableHeightCells * CellHeight;
    // The bake does not shrink the area either, so an agent counts as a point and corners may
    // touch obstacle edges.
    params.walkableRadius = 0;
    params.walkableClimb = WalkableClimbCells * CellHeight;
    std::copy(polygons.bmin, polygons.bmin + 3, params.bmin);
    std::copy(polygons.bmax, polygons.bmax + 3, params.bmax);
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    // Lets the nearest-polygon search skip most of the tile instead of testing each polygon.
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "the baked polygons could not be made into a navigation mesh";
        return nullptr;
    }
    std::unique_ptr<DetourNavMesh> built(new DetourNavMesh());
    built->mesh_ = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns the block once init succeeds; until then it is freed
    // here.
    if (built->mesh_ == nullptr || dtStatusFailed(built->mesh_->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        error = "the navigation mesh could not be initialised";
        return nullptr;
    }
    built->query_ = dtAllocNavMeshQuery();
    if (built->query_ == nullptr || dtStatusFailed(built->query_->init(built->mesh_, QueryNodes))) {
        error = "the navigation query could not be initialised";
        return nullptr;
    }
    built->filter_ = std::make_unique<dtQueryFilter>();
    built->filter_->setIncludeFlags(WalkableFlag);
    built->snapDistance_ = source.snapDistance;
    return built;
}

// True means the corners reach the end. False can come with empty corners, when a point is off the
// mesh or a query fails, or with corners that stop short of an unreachable end. The shared query
// keeps its search state between steps, so calls on one mesh must not overlap.
bool DetourNavMesh::CalculatePath(Vector2 start, Vector2 end, NavPath& path) const {
    path.complete = false;
    path.corners.clear();
    const float from[3] = {start.x, 0.0f, start.y};
    const float to[3] = {end.x, 0.0f, end.y};
    // Half sizes of a search box, not a radius: with a snap distance of 2, a start at (10, 5)
    // looks from 8 to 12 in x and from 3 to 7 in map y.
    const float extents[3] = {snapDistance_, 1.0f, snapDistance_};
    dtPolyRef startPolygon = 0;
    dtPolyRef endPolygon = 0;
    float startOnMesh[3];
    float endOnMesh[3];
    // Finding nothing in the box is still a success for Detour and leaves the polygon at 0, so
    // both are tested.
    if (dtStatusFailed(query_->findNearestPoly(from, extents, filter_.get(), &startPolygon, startOnMesh)) ||
        dtStatusFailed(query_->findNearestPoly(to, extents, filter_.get(), &endPolygon, endOnMesh)) ||
        startPolygon == 0 || endPolygon == 0) {
        return false;
    }
    std::array<dtPolyRef, MaxPathPolygons> polygons;
    int polygonCount = 0;
    const dtStatus found = query_->findPath(startPolygon, endPolygon, startOnMesh, endOnMesh, filter_.get(),
                                            polygons.data(), &polygonCount, MaxPathPolygons);
    if (dtStatusFailed(found) || polygonCount == 0) {
        return false;
    }
    // A partial result is a success status too, so reaching the end has to be tested separately.
    const bool reachesEnd =
        polygons[polygonCount - 1] == endPolygon && !dtStatusDetail(found, DT_PARTIAL_RESULT);
    if (!reachesEnd) {
        // The corners lead as close as the mesh allows.
        query_->closestPointOnPoly(polygons[polygonCount - 1], endOnMesh, endOnMesh, nullptr);
    }
    std::array<float, MaxCorners * 3> corners;
    int cornerCount = 0;
    if (dtStatusFailed(query_->findStraightPath(startOnMesh, endOnMesh, polygons.data(), polygonCount,
                                                corners.data(), nullptr, nullptr, &cornerCount,
                                                MaxCorners))) {
        return false;
    }
    path.corners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) {
        // Corners come as x, y, z triples and the height is dropped: corner 1 takes floats 3 and
        // 5.
        path.corners.push_back(
            {corners[static_cast<std::size_t>(i) * 3], corners[static_cast<std::size_t>(i) * 3 + 2]});
    }
    path.complete = reachesEnd;
    return path.complete;
}

} // namespace engine::nav
