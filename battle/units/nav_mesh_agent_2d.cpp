/*
 * Turns a destination into one movement step per call: SetDestination stores the point and reads
 * the object's world position, Trace chooses between a path corner and the raw target, and
 * StepToward writes the new position.
 */
#include "battle/units/nav_mesh_agent_2d.h"

#include "battle/context/motion.h"
#include "engine/game_object.h"

namespace {

constexpr float OnCornerDistance = 0.05f;

} // namespace

void NavMeshAgent2D::SetDestination(engine::Vector2 point, float deltaSeconds) {
    trace_area = point;
    const engine::Vector3 position = GetGameObject().WorldPosition();
    Trace({position.x, position.y}, point, deltaSeconds);
}

void NavMeshAgent2D::Trace(engine::Vector2 current, engine::Vector2 target, float deltaSeconds) {
    if (engine::Vector2::Distance(current, target) <= stoppingDistance) {
        return;
    }
    const float step = speed * deltaSeconds;
    bool complete = false;
    if (navMesh != nullptr) {
        complete = navMesh->CalculatePath(current, target, path_);
    }
    if (complete && !path_.corners.empty()) {
        engine::Vector2 corner = path_.corners[0];
        // A first corner within 0.05 of the agent counts as reached; aiming at it would leave
        // almost no movement, so the step goes to the second corner.
        if (path_.corners.size() >= 2 && engine::Vector2::Distance(current, corner) <= OnCornerDistance) {
            corner = path_.corners[1];
            choiceCornerPosition = corner;
        }
        StepToward(GetGameObject(), corner, step);
        return;
    }
    StepToward(GetGameObject(), target, step);
    choiceCornerPosition = target;
}

void NavMeshAgent2D::StepToward(engine::GameObject& object, engine::Vector2 point, float step) {
    const engine::Vector3 world = object.WorldPosition();
    const engine::Vector2 from{world.x, world.y};
    const engine::Vector2 toPoint = point - from;
    const float remaining = toPoint.Magnitude();
    // With 5 units left and a step of 1 the object covers a fifth of the way. A distance of 0
    // takes the first branch, so it is not divided by.
    const engine::Vector2 next = remaining <= step ? point : from + toPoint * (step / remaining);
    battle::PlaceAt(object, {next.x, next.y, 0});
}
