#pragma once

#include "engine/behaviour.h"
#include "engine/nav/detour_nav_mesh.h"
#include "engine/vector.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace battle {

// A convex polygon of map-local x/y points.
struct Polygon {
    std::vector<engine::Vector2> points;
};
bool ReadValue(const nlohmann::json& json, Polygon& value);
bool ReadValue(const nlohmann::json& json, std::vector<Polygon>& value);

} // namespace battle

// The walkable outline and the obstacles of a battle map, in the map's own x/y: what its
// navigation mesh is baked from when the map loads.
class MapNavigation final : public engine::Behaviour {
public:
    battle::Polygon outline;
    std::vector<battle::Polygon> obstacles;

    engine::nav::NavMeshSource Source() const;
};
