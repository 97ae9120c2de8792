#pragma once

#include "engine/nav/nav_mesh.h"

#include <optional>
#include <vector>

namespace support {

// A navigation mesh without obstacles: every path is complete and runs straight from start to
// end, unless the test gives corners of its own (placed between the two) or makes it fail.
class StraightNavMesh final : public engine::nav::NavMesh {
public:
    std::vector<engine::Vector2> between;
    // Where the path begins instead of the start (a start snapped to the mesh).
    std::optional<engine::Vector2> snappedStart;
    bool fails = false;
    mutable int queries = 0;

    bool CalculatePath(engine::Vector2 start, engine::Vector2 end,
                       engine::nav::NavPath& path) const override {
        ++queries;
        path.corners.clear();
        path.complete = !fails;
        if (fails) {
            return false;
        }
        path.corners.push_back(snappedStart.value_or(start));
        path.corners.insert(path.corners.end(), between.begin(), between.end());
        path.corners.push_back(end);
        return true;
    }
};

} // namespace support
