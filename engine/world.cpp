/*
 * Runs the life of game objects and drives one frame over them. Destroy and LoadScene only record
 * a request; marked_ and pendingScene_ carry it to the end of the frame, where objects are freed
 * and the scene is built after the hooks have had their turn. An exception from a behaviour's hook
 * goes to failures_ together with the hook's name and the object. Hooks may add objects and
 * components while they run, so the loops that call them go by index or work on containers set
 * aside beforehand.
 */
#include "engine/world.h"

#include "engine/assets.h"
#include "engine/behaviour.h"
#include "engine/erase_sequences.h"
#include "engine/log.h"
#include "engine/main_thread_dispatcher.h"
#include "engine/renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

World::~World() {
    // OnDestroy may make objects of its own; they go in the next pass. Failures are logged only:
    // no caller is left to hear of them.
    while (!objects_.empty()) {
        for (const auto& object : objects_) {
            MarkDestroying(*object);
        }
        DestroyPending();
    }
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    // Objects are numbered upwards from 1 and appended, so objects_ stays in creation order, and
    // Find and FindWithTag give the oldest match.
    objects_.push_back(
        std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), ++objectsCreated_)));
    // The object sits behind a unique_ptr, so this reference stays good when objects_ grows; it
    // ends when the object is destroyed.
    GameObject& object = *objects_.back();
    if (parent != nullptr) {
        object.SetParent(parent);
    }
    return object;
}

void World::Destroy(GameObject& object) {
    if (&object.GetWorld() != this) {
        LogError("Destroy: \"" + object.Name() + "\" belongs to another world");
        return;
    }
    MarkDestroying(object);
}

// Walks the subtree depth first, parent before children, and queues each object in marked_ for
// DestroyPending. The flag goes up before the descent, so an object is queued once even when
// Destroy is called on its parent and then on itself.
void World::MarkDestroying(GameObject& object) {
    // Its children were marked with it, and those added since as they came.
    if (object.destroying_) {
        return;
    }
    object.destroying_ = true;
    object.RefreshBehaviours();
    marked_.push_back(&object);
    for (GameObject* child : object.children_) {
        MarkDestroying(*child);
    }
}

void World::DontDestroyOnLoad(GameObject& object) {
    // The root carries the flag because LoadPendingScene reads it on parentless objects only; set
    // on a child, it would go unread.
    object.Root().keptAcrossScenes_ = true;
}

GameObject* World::Find(std::string_view name) const {
    for (const auto& object : objects_) {
        if (!object->destroying_ && object->name_ == name) {
            return object.get();
        }
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& object : objects_) {
        if (!object->destroying_ && object->tag_ == tag) {
            return object.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& object : objects_) {
        if (!object->destroying_ && object->tag_ == tag) {
            found.push_back(object.get());
        }
    }
    return found;
}

bool World::LoadScene(std::string_view name) {
    if (scenes_.Find(name) == nullptr) {
        LogError("LoadScene: no scene named \"" + std::string(name) + "\"");
        return false;
    }
    // A later call in the same frame overwrites the name, so only the last scene asked for is
    // loaded.
    pendingScene_ = std::string(name);
    return true;
}

Subscription World::SubscribeSceneLoaded(LifetimeView owner,
                                         std::function<void(const std::string&)> handler) {
    return sceneLoaded_.Subscribe(std::move(owner), std::move(handler));
}

void World::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate_ = framesPerSecond > 0 ? framesPerSecond : DefaultTargetFrameRate;
}

void World::SetApplicationPaused(bool paused) {
    if (paused == applicationPaused_) {
        return;
    }
    // Set before the hooks run: a handler that calls back with the same value returns at the check
    // above.
    applicationPaused_ = paused;
    failures_.Entered([this, paused] {
        // By index: a handler may add behaviours, which hear of the next change.
        const std::size_t count = behaviours_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Behaviour* behaviour = behaviours_[i];
            GameObject& object = behaviour->GetGameObject();
            if (behaviour->awoken_ && !object.destroying_) {
                failures_.Contain("OnApplicationPause", &object,
                                  [behaviour, paused] { behaviour->OnApplicationPause(paused); });
            }
        }
    });
}

void World::Step(float deltaSeconds) {
    failures_.Entered([this, deltaSeconds] { StepFrame(deltaSeconds); });
}

// Every step gives each of its members a turn and reports the failing ones; what still escapes a
// step (the dispatcher's first failure, a scheduler's misuse) is contained here, so the rest of
// the frame runs.
void World::StepFrame(float deltaSeconds) {
    // NaN, infinite and negative steps become 0, so a bad clock reading halts time for a frame and
    // never runs it backwards.
    deltaTime_ = std::isfinite(deltaSeconds) && deltaSeconds > 0 ? deltaSeconds : 0;
    // Raised before the other steps, so hooks, routines and timers of this frame see its own
    // number; the first frame is 1.
    ++frameCount_;

    input_.Latch();
    failures_.Contain("main-thread action", nullptr, [] { MainThreadDispatcher::Instance().Drain(); });
    if (HasAssets()) {
        failures_.Contain("asset load continuation", nullptr, [] { GetAssets().CompleteDue(); });
    }
    StartNewBehaviours();
    drawing_.BeginFrame();
    clicks_.Dispatch(input_, failures_);
    triggers_.Step(failures_);
    UpdateBehaviours();
    failures_.Contain("routine", nullptr, [this] { routines_.ResumeFrame(deltaTime_); });
    failures_.Contain("timer", nullptr, [this] { timers_.Tick(deltaTime_); });
    LateUpdateBehaviours();
    // Comes before drawing, so the frame is drawn without the objects destroyed in it. A scene
    // loaded next is built in time for the same drawing, but its behaviours get Start in the
    // following frame.
    DestroyPending();
    LoadPendingScene();
    if (renderer_ != nullptr) {
        drawing_.Build(drawList_);
        renderer_->Draw(drawList_);
    }
}

// Builds the callback that the routine and timer schedulers are given for failures. It keeps the
// hook pointer, not a copy of the text, so the name must outlive the scheduler; the string
// literals passed in the header do.
FailureReport World::ReportTo(const char* hook) {
    return [this, hook](const LifetimeView& owner, std::exception_ptr error) {
        failures_.Report(hook, OwnerObject(owner), std::move(error));
    };
}

// A scan, but only for a failure.
const GameObject* World::OwnerObject(const LifetimeView& owner) const {
    for (const Behaviour* behaviour : behaviours_) {
        if (behaviour->OwnerLifetime().SameOwner(owner)) {
            return &behaviour->GetGameObject();
        }
    }
    return nullptr;
}

// Registers a new component with the systems that need it, then wakes it if its object is already
// active; otherwise Awake is left to WakeBehaviours. Waking comes last, so components that Awake
// adds land behind this one and the lists keep creation order.
void World::OnComponentAdded(Component& component) {
    if (auto* target = dynamic_cast<ClickTarget*>(&component)) {
        clicks_.Add(*target);
    }
    drawing_.Add(component);
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (behaviour == nullptr) {
        return;
    }
    behaviours_.push_back(behaviour);
    // Each behaviour enters both walks, whether or not it has the hooks; WalkBehaviours drops it
    // later when the flag says the hook is missing.
    updaters_.push_back(behaviour);
    lateUpdaters_.push_back(behaviour);
    startQueue_.Add(*behaviour);
    if (component.GetGameObject().ActiveInHierarchy()) {
        Wake(*behaviour);
    }
}

void World::WakeBehaviours(GameObject& object) {
    // By index: Awake may add components.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(object.components_[i].get());
        if (behaviour != nullptr && !behaviour->awoken_) {
            Wake(*behaviour);
        }
    }
}

void World::Wake(Behaviour& behaviour) {
    // Set before the hook, so WakeBehaviours skips this behaviour from here on, even if Awake
    // throws or leads back there.
    behaviour.awoken_ = true;
    failures_.Contain("Awake", &behaviour.GetGameObject(), [&behaviour] { behaviour.Awake(); });
}

void World::StartNewBehaviours() {
    startQueue_.Run([this](Behaviour& behaviour) {
        GameObject& object = behaviour.GetGameObject();
        if (behaviour.enabled_ && behaviour.awoken_ && object.Runs()) {
            // The state changes before the hook is called, so a Start that throws still leaves the
            // behaviour started.
            behaviour.start_ = Behaviour::StartState::Started;
            behaviour.RefreshRuns();
            failures_.Contain("Start", &object, [&behaviour] { behaviour.Start(); });
        } else {
            // Disabled, not yet awake or on an object that doesn't run: it gets no Start now, and
            // the state records that one is still due.
            behaviour.start_ = Behaviour::StartState::Waiting;
        }
    });
}

void World::UpdateBehaviours() {
    WalkBehaviours<&Behaviour::Update, &Behaviour::hasUpdate_>(updaters_, "Update");
}

void World::LateUpdateBehaviours() {
    WalkBehaviours<&Behaviour::LateUpdate, &Behaviour::hasLateUpdate_>(lateUpdaters_, "LateUpdate");
}

template <void (Behaviour::*Hook)(), bool Behaviour::*HasHook>
void World::WalkBehaviours(std::vector<Behaviour*>& walkers, const char* hookName) {
    // Behaviours added during the walk have not started, so the count taken now covers them all.
    bool noneFound = false;
    // An index and not an iterator, since a hook that adds a behaviour may make walkers
    // reallocate.
    const std::size_t count = walkers.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = walkers[i];
        if (behaviour->runs_) {
            try {
                (behaviour->*Hook)();
            } catch (...) {
                failures_.Report(hookName, &behaviour->GetGameObject(), std::current_exception());
            }
            // The flag is read after the call, so a behaviour that runs gets its hook called at
            // least once before this walk can ask for its removal.
            noneFound |= !(behaviour->*HasHook);
        }
    }
    // Erasing waits for the end of the loop, as removing entries inside it would shift the rest
    // under the index.
    if (noneFound) {
        std::erase_if(walkers, [](const Behaviour* behaviour) { return !(behaviour->*HasHook); });
    }
}

// Tells the marked objects, takes them and their components out of the lists that point at them,
// and frees them last. The order matters: the lists hold raw pointers, and the erasures read
// sequence numbers through them, so objects_ must keep the memory alive until the others are done.
void World::DestroyPending() {
    if (marked_.empty()) {
        return;
    }
    std::vector<GameObject*> dying = NotifyMarked();
    std::vector<std::uint64_t> dyingComponents;
    for (GameObject* object : dying) {
        for (const auto& component : object->components_) {
            dyingComponents.push_back(component->Sequence());
        }
        // Only the top of a dying subtree needs to leave its parent; links between two dying
        // objects go away with both.
        if (object->parent_ != nullptr && !object->parent_->destroying_) {
            object->DetachFromParent();
        }
    }
    // The numbers were gathered object by object, and a component added late to an old object has
    // a high one, so they are out of order until sorted here.
    std::sort(dyingComponents.begin(), dyingComponents.end());
    const auto sequenceOf = [](const Behaviour* behaviour) { return behaviour->Sequence(); };
    EraseSequences(behaviours_, dyingComponents, sequenceOf);
    EraseSequences(updaters_, dyingComponents, sequenceOf);
    EraseSequences(lateUpdaters_, dyingComponents, sequenceOf);
    startQueue_.RemoveDying(dyingComponents);
    clicks_.RemoveDying(dyingComponents);
    // By address for the drawing system, then again by sequence for the erasure from objects_.
    std::sort(dying.begin(), dying.end());
    drawing_.RemoveDying(dyingComponents, dying);
    std::sort(dying.begin(), dying.end(),
              [](const GameObject* a, const GameObject* b) { return a->sequence_ < b->sequence_; });
    std::vector<std::uint64_t> dyingObjects;
    dyingObjects.reserve(dying.size());
    for (const GameObject* object : dying) {
        dyingObjects.push_back(object->sequence_);
    }
    EraseSequences(objects_, dyingObjects,
                   [](const std::unique_ptr<GameObject>& object) { return object->sequence_; });
}

// OnDestroy in creation order. What a hook marks in turn is told in the same pass when it was made
// after the one telling, else in a pass of its own after it, until a pass marks nothing new. Gives
// every object told.
std::vector<GameObject*> World::NotifyMarked() {
    // The standard heap puts the greatest element on top; comparing by later creation turns that
    // round, so the oldest object is popped first.
    const auto madeLater = [](const GameObject* a, const GameObject* b) {
        return a->sequence_ > b->sequence_;
    };
    std::vector<GameObject*> told;
    std::vector<GameObject*> pass;
    std::vector<GameObject*> nextPass;
    while (!marked_.empty()) {
        // The pass is empty at this point, so the swap leaves marked_ empty, ready to collect what
        // the hooks mark.
        pass.swap(marked_);
        std::make_heap(pass.begin(), pass.end(), madeLater);
        while (!pass.empty()) {
            std::pop_heap(pass.begin(), pass.end(), madeLater);
            GameObject* object = pass.back();
            pass.pop_back();
            told.push_back(object);
            NotifyDestroy(*object);
            // With 3 and 5 marked, 3 is told first. If its hook marks 4 and 1, 4 joins the heap
            // and 1 waits for the next pass, which gives the order 3, 4, 5, 1.
            for (GameObject* marked : marked_) {
                if (marked->sequence_ > object->sequence_) {
                    pass.push_back(marked);
                    std::push_heap(pass.begin(), pass.end(), madeLater);
                } else {
                    nextPass.push_back(marked);
                }
            }
            marked_.clear();
        }
        marked_.swap(nextPass);
    }
    return told;
}

void World::NotifyDestroy(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(object.components_[i].get());
        if (behaviour == nullptr) {
            continue;
        }
        if (behaviour->awoken_) {
            failures_.Contain("OnDestroy", &object, [behaviour] { behaviour->OnDestroy(); });
        }
        // Ended after OnDestroy, so the behaviour's lifetime still holds inside the hook. This is
        // done for behaviours that never woke as well.
        behaviour->lifetime_.End();
    }
}

void World::LoadPendingScene() {
    if (!pendingScene_) {
        return;
    }
    // Taken and cleared before any hook runs, so a LoadScene called from OnDestroy, the builder or
    // a scene-loaded handler is kept for the next frame.
    const std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    const SceneBuilder* found = scenes_.Find(name);
    if (found == nullptr) {
        return;
    }
    // A copy: the builder may register scenes.
    const SceneBuilder builder = *found;
    for (const auto& object : objects_) {
        if (object->parent_ == nullptr && !object->keptAcrossScenes_) {
            MarkDestroying(*object);
        }
    }
    // The old objects are told and freed first: their OnDestroy still reads the old scene name,
    // and the builder can't find them by name or tag.
    DestroyPending();
    activeSceneName_ = name;
    builder(*this);

    failures_.Contain("scene-loaded handler", nullptr, [&] { sceneLoaded_.OnNext(name); });
}

} // namespace engine
