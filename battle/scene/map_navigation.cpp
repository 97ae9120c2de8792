/*
 * Reads polygons from template JSON and hands a map's outline and obstacles to navigation as a
 * NavMeshSource.
 */
#include "battle/scene/map_navigation.h"

#include "engine/templates/template_value.h"

namespace battle {

bool ReadValue(const nlohmann::json& json, Polygon& value) {
    if (!json.is_array()) {
        return false;
    }
    // Built aside, so a bad point leaves value untouched. An empty array is accepted and gives a
    // polygon without points.
    Polygon polygon;
    for (const auto& point : json) {
        engine::Vector2 at;
        if (!engine::templates::ReadValue(point, at)) {
            return false;
        }
        polygon.points.push_back(at);
    }
    value = std::move(polygon);
    return true;
}

bool ReadValue(const nlohmann::json& json, std::vector<Polygon>& value) {
    if (!json.is_array()) {
        return false;
    }
    std::vector<Polygon> polygons;
    for (const auto& item : json) {
        // One bad polygon rejects the whole list, and value keeps its old content.
        if (!ReadValue(item, polygons.emplace_back())) {
            return false;
        }
    }
    value = std::move(polygons);
    return true;
}

} // namespace battle

engine::nav::NavMeshSource MapNavigation::Source() const {
    engine::nav::NavMeshSource source;
    source.outline = outline.points;
    for (const battle::Polygon& obstacle : obstacles) {
        source.obstacles.push_back(obstacle.points);
    }
    return source;
}
