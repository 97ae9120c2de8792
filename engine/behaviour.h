#pragma once

#include "engine/component.h"
#include "engine/lifetime.h"
#include "engine/pause_group.h"
#include "engine/routine.h"
#include "engine/routine_handle.h"

#include <cstdint>

namespace engine {

// A component with per-frame hooks. The world calls them in the frame order: Awake once the
// object is active (inside AddComponent when it already is), Start before the first Update,
// Update and LateUpdate every frame while the behaviour is enabled and its object active in the
// hierarchy, OnDestroy once when the object is destroyed (only after Awake ran).
class Behaviour : public Component {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Ends when the behaviour is destroyed; routines, timers and subscriptions hold a view of it.
    LifetimeView OwnerLifetime() const { return lifetime_.View(); }

    // A frame-stepped routine hosted by this behaviour: its first step runs now, and it ends when
    // the behaviour is destroyed. In a group, it stands still while the group is paused.
    RoutineHandle StartRoutine(Routine routine, const PauseGroup* group = nullptr);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void Start() {}
    // The base Update and LateUpdate tell the world the behaviour has none, so it stops calling
    // them; an override never calls them.
    virtual void Update() { hasUpdate_ = false; }
    virtual void LateUpdate() { hasLateUpdate_ = false; }
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class World;
    friend class GameObject;
    // Due at the next start step; aside until enabled or its object active (the start step saw
    // it could not start); started.
    enum class StartState : std::uint8_t { Due, Waiting, Started };

    // Whether Update and LateUpdate are due: kept current as the flags and the object change,
    // so the frame's walk reads one flag. A waiting behaviour that may start now is due again.
    void RefreshRuns();

    bool enabled_ = true;
    bool awoken_ = false;
    StartState start_ = StartState::Due;
    bool runs_ = false;
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
    Lifetime lifetime_;
};

} // namespace engine
