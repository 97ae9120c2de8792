#pragma once

#include "engine/nav/nav_mesh.h"
#include "engine/vector.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine::nav {

// What a map's navigation is made from, in the map's own x/y.
struct NavMeshSource {
    // The walkable area: a convex polygon.
    std::vector<Vector2> outline;
    // Areas cut out of it: convex polygons.
    std::vector<std::vector<Vector2>> obstacles;
    // Size of one voxel side when the mesh is baked; finer follows the outline more closely.
    float cellSize = 0.1f;
    // How far off the mesh (x and y) a query's start or end may lie and still be snapped to it.
    float snapDistance = 2.0f;
};

// A navigation mesh baked with Recast from a NavMeshSource and queried with Detour. Queries are
// const and keep no state between calls; main thread only (the query's node pool is shared).
class DetourNavMesh final : public NavMesh {
public:
    // What a map may span: no point farther from its origin than this in x or y, and no more
    // cells in its baking grid, so an outline of any size is refused before anything is allocated.
    static constexpr float MaxCoordinate = 1000.0f;
    static constexpr long long MaxCells = 1 << 22;

    ~DetourNavMesh() override;
    DetourNavMesh(const DetourNavMesh&) = delete;
    DetourNavMesh& operator=(const DetourNavMesh&) = delete;

    // Nothing, with the reason in error, for a source that is not a convex outline of at least
    // three points with convex obstacles, that lies past the bounds above, or that leaves no
    // walkable area.
    static std::unique_ptr<DetourNavMesh> Build(const NavMeshSource& source, std::string& error);

    bool CalculatePath(Vector2 start, Vector2 end, NavPath& path) const override;

    // The baked mesh, for tools that query it directly.
    const dtNavMesh& Mesh() const { return *mesh_; }
    float SnapDistance() const { return snapDistance_; }

private:
    DetourNavMesh() = default;

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::unique_ptr<dtQueryFilter> filter_;
    float snapDistance_ = 2.0f;
};

} // namespace engine::nav
