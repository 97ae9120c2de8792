#pragma once

#include "engine/camera.h"
#include "engine/click_dispatcher.h"
#include "engine/drawing/drawing_system.h"
#include "engine/frame_failures.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/lifetime.h"
#include "engine/physics/trigger_system.h"
#include "engine/routine_scheduler.h"
#include "engine/scene_registry.h"
#include "engine/start_queue.h"
#include "engine/subject.h"
#include "engine/timer_scheduler.h"
#include "engine/ui/draw_list.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;
class Renderer;

// Owns every object and steps them frame by frame. Main thread only.
//
// One frame (Step):
//   1 input is latched;  2 the main-thread dispatcher drains;  3 finished asset loads;
//   4 Start of behaviours added, or let start, since the last frame;  5 clicks;  6 triggers;
//   7 Update;  8 routines;  9 timers;  10 LateUpdate;  11 deferred destruction, then a pending
//   scene load;  12 drawing.
class World {
public:
    static constexpr int DefaultTargetFrameRate = 60;

    World() = default;
    // Destroys every object, with OnDestroy, so singletons and subscriptions are let go.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Objects. An object made under a parent that is being destroyed goes with it.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Deferred to the end of the frame; takes the children along. Repeating it changes nothing.
    void Destroy(GameObject& object);
    // Keeps the object's root, and everything under it, across scene loads.
    void DontDestroyOnLoad(GameObject& object);
    // Over every loaded object, active or not, in creation order; objects being destroyed are
    // no longer found.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    std::size_t ObjectCount() const { return objects_.size(); }

    // Scenes. LoadScene takes effect at the end of the frame: the objects not kept across scenes
    // are destroyed, the new scene is built and the scene-loaded handlers run. An unknown name
    // is a logged error and changes nothing (false).
    SceneRegistry& Scenes() { return scenes_; }
    bool LoadScene(std::string_view name);
    const std::string& ActiveSceneName() const { return activeSceneName_; }
    // The handler runs after every scene load while the owner lives.
    Subscription SubscribeSceneLoaded(LifetimeView owner, std::function<void(const std::string&)> handler);

    // The frame. A hook, handler, routine or timer that throws is logged and the frame goes on;
    // see FrameFailures for the world that fails hard.
    void Step(float deltaSeconds);
    FrameFailures& Failures() { return failures_; }
    // The running frame's time step in seconds.
    float DeltaTime() const { return deltaTime_; }
    // Frames stepped so far, the running one included.
    std::uint64_t FrameCount() const { return frameCount_; }
    // The front end paces its frames by this; headless runs ignore it.
    int TargetFrameRate() const { return targetFrameRate_; }
    // Zero or less restores the default.
    void SetTargetFrameRate(int framesPerSecond);

    // The front end reports the app leaving (true) and returning to (false) the foreground;
    // every awake behaviour hears of each change once.
    void SetApplicationPaused(bool paused);
    bool ApplicationPaused() const { return applicationPaused_; }

    // Frame-stepped routines (resumed at step 8) and timers (fired at step 9) of this world.
    RoutineScheduler& Routines() { return routines_; }
    // The colliders of this world, paired at step 6.
    physics::TriggerSystem& Triggers() { return triggers_; }
    TimerScheduler& Timers() { return timers_; }

    Input& GetInput() { return input_; }
    const Input& GetInput() const { return input_; }
    Camera& MainCamera() { return mainCamera_; }
    const Camera& MainCamera() const { return mainCamera_; }
    // Null draws nothing (headless). The renderer must outlive its use here; step 12 hands it the
    // frame's draw list.
    void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
    // Canvases, sprites and the UI raycast of this world.
    drawing::DrawingSystem& Drawing() { return drawing_; }
    const drawing::DrawingSystem& Drawing() const { return drawing_; }
    // What step 12 draws, built on demand (a screenshot with no renderer set).
    void BuildDrawList(ui::DrawList& list) { drawing_.Build(list); }

private:
    friend class Behaviour;
    friend class GameObject;
    void OnComponentAdded(Component& component);
    void WakeBehaviours(GameObject& object);
    void Wake(Behaviour& behaviour);
    void ReturnToStart(Behaviour& behaviour) { startQueue_.Return(behaviour); }
    void MarkDestroying(GameObject& object);

    void StepFrame(float deltaSeconds);
    void StartNewBehaviours();
    void UpdateBehaviours();
    void LateUpdateBehaviours();
    // The per-frame walk of one hook; behaviours found without it leave the walk.
    template <void (Behaviour::*Hook)(), bool Behaviour::*HasHook>
    void WalkBehaviours(std::vector<Behaviour*>& walkers, const char* hookName);
    void DestroyPending();
    std::vector<GameObject*> NotifyMarked();
    void NotifyDestroy(GameObject& object);
    void LoadPendingScene();
    // Names the failing member by its owner, when a behaviour of this world owns it.
    FailureReport ReportTo(const char* hook);
    const GameObject* OwnerObject(const LifetimeView& owner) const;

    FrameFailures failures_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    // Creation order. The update walks are flat loops over the behaviours that have the hook.
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> updaters_;
    std::vector<Behaviour*> lateUpdaters_;
    StartQueue startQueue_;
    ClickDispatcher clicks_{[this](Vector2 point) { return drawing_.ClickTargetAt(point); }};
    // Marked for destruction and not yet told, in marking order: the end of the frame touches
    // these alone, not every object.
    std::vector<GameObject*> marked_;
    std::uint64_t objectsCreated_ = 0;
    std::uint64_t componentsAdded_ = 0;

    SceneRegistry scenes_;
    std::string activeSceneName_;
    std::optional<std::string> pendingScene_;
    Subject<std::string> sceneLoaded_;

    float deltaTime_ = 0;
    std::uint64_t frameCount_ = 0;
    int targetFrameRate_ = DefaultTargetFrameRate;
    bool applicationPaused_ = false;

    RoutineScheduler routines_{[this] { return frameCount_; }, ReportTo("routine")};
    TimerScheduler timers_{[this] { return frameCount_; }, ReportTo("timer")};
    physics::TriggerSystem triggers_;
    Input input_;
    Camera mainCamera_;
    drawing::DrawingSystem drawing_{mainCamera_, input_};
    Renderer* renderer_ = nullptr;
    ui::DrawList drawList_;
};

} // namespace engine
