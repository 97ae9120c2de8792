#pragma once

#include "engine/behaviour.h"
#include "engine/nav/nav_mesh.h"
#include "engine/vector.h"

// A walking unit's path follower: each time its destination is set it asks the mesh for a path
// from where the unit stands and takes one step toward the path's next corner (straight toward the
// destination when there is no complete path). It holds no path between steps.
class NavMeshAgent2D final : public engine::Behaviour {
public:
    // Units per second.
    float speed = 1;
    // No step is taken while the destination is at most this far (x, y).
    float stoppingDistance = 0;
    // The corner the agent is heading for; the unit faces it.
    engine::Vector2 choiceCornerPosition;
    engine::Vector2 trace_area;
    // Null: every step is straight toward the destination.
    const engine::nav::NavMesh* navMesh = nullptr;

    engine::Vector2 destination() const { return trace_area; }
    // Sets the destination and takes this frame's step.
    void SetDestination(engine::Vector2 point, float deltaSeconds);
    void Trace(engine::Vector2 current, engine::Vector2 target, float deltaSeconds);

    // Moves the object toward the point by at most step, landing on it when it is that near;
    // keeps the object on the plane z = 0.
    static void StepToward(engine::GameObject& object, engine::Vector2 point, float step);

private:
    engine::nav::NavPath path_;
};
