/*
 * Pins down the order in which a world runs its hooks within a frame and across frames. Behaviours
 * write "label.Hook" into a shared log, a test steps the pump, then takes the log and compares it
 * whole, so an extra or missing hook fails as much as a misplaced one. The order checked is posted
 * work, Start, clicks, Update, LateUpdate and last the destruction. Within a step it is creation
 * order that counts, not the order of the calls that enabled or destroyed something.
 */
#include "engine/click_target.h"
#include "engine/main_thread_dispatcher.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "tests/engine/recording_behaviour.h"
#include "tests/support/frame_pump.h"

#include <algorithm>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FrameOrderTest : public ::testing::Test {
protected:
    // Objects are active unless their parent is not, so Awake is usually in the log when this
    // returns. The references stay good until the object's destruction is carried out at the end
    // of a frame.
    RecordingBehaviour& Add(const std::string& label, GameObject* parent = nullptr) {
        GameObject& object = world.CreateObject(label, parent);
        return object.AddComponent<RecordingBehaviour>(log, label);
    }
    // Hands the log over and leaves it empty, so an expectation covers only what happened since
    // the last call.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    // Before the pump: the behaviours write to it while the world is torn down.
    std::vector<std::string> log;
    support::FramePump pump;
    // Refers into the pump, so it is declared after it.
    World& world = pump.GetWorld();
};

TEST_F(FrameOrderTest, AwakeRunsInsideAddComponentAndStartBeforeTheFirstUpdate) {
    Add("a");
    // No frame has run yet: the line comes from inside AddComponent.
    EXPECT_THAT(TakeLog(), ElementsAre("a.Awake"));

    pump.Step();
    EXPECT_THAT(TakeLog(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
    // The second frame shows that Start is not repeated.
    pump.Step();
    EXPECT_THAT(TakeLog(), ElementsAre("a.Update", "a.LateUpdate"));
}

TEST_F(FrameOrderTest, UpdatesRunInCreationOrderAndAllBeforeAnyLateUpdate) {
    Add("a");
    Add("b");
    pump.Step();
    // Throws away the first frame, whose Start lines are not the point here.
    TakeLog();
    pump.Step();
    EXPECT_THAT(TakeLog(), ElementsAre("a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
}

TEST_F(FrameOrderTest, AnObjectCreatedDuringUpdateStartsNextFrame) {
    RecordingBehaviour& a = Add("a");
    a.onUpdate = [&] {
        // Without this, "a" would add another "b" in the second frame too.
        a.onUpdate = nullptr;
        Add("b");
    };
    TakeLog();
    pump.Step();
    // The new object wakes at once but gets no Start, Update or LateUpdate in the frame that made
    // it.
    EXPECT_THAT(TakeLog(), ElementsAre("a.Start", "a.Update", "b.Awake", "a.LateUpdate"));
    pump.Step();
    EXPECT_THAT(TakeLog(), ElementsAre("b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
}

TEST_F(FrameOrderTest, AnObjectCreatedDuringStartStartsNextFrame) {
    RecordingBehaviour& a = Add("a");
    // Start runs once, so this action needs no clearing.
    a.onStart = [&] { Add("b"); };
    TakeLog();
    pump.Step();
    // Even though the start step is still going on, an object made within it is left for the next
    // frame.
    EXPECT_THAT(TakeLog(), ElementsAre("a.Start", "b.Awake", "a.Update", "a.LateUpdate"));
    pump.Step();
    EXPECT_THAT(TakeLog(), ElementsAre("b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
}

TEST_F(FrameOrderTest, DispatcherRunsBeforeStartAndAPostMadeDuringTheDrainWaitsAFrame) {
    Add("a");
    TakeLog();
    // The dispatcher is shared by the whole process and not owned by the fixture. Both posts refer
    // to this test's log, so the test steps until both have run.
    MainThreadDispatcher::Instance().Post([&] {
        // Posting from inside a post must not lengthen the current drain, or work that keeps
        // posting itself would hold up the frame for good.
        log.push_back("first");
        MainThreadDispatcher::Instance().Post([&] { log.push_back("second"); });
    });
    pump.Step();
    EXPECT_THAT(TakeLog(), ElementsAre("first", "a.Start", "a.Update", "a.LateUpdate"));
    pump.Step();
    EXPECT_THAT(TakeLog(), ElementsAre("second", "a.Update", "a.LateUpdate"));
}

TEST_F(FrameOrderTest, AClickIsHandledAfterStartAndBeforeTheUpdates) {
    Add("a");
    auto& button = world.CreateObject("button").AddComponent<ClickTarget>();
    // Covers 100 to 150 on both axes; the pointer moves a little between press and release but
    // stays inside.
    button.SetScreenRect({100, 100, 50, 50});
    button.SetOnClick([&] { log.push_back("click"); });
    TakeLog();

    world.GetInput().PressPointer({120, 120});
    pump.Step();
    world.GetInput().ReleasePointer({125, 130});
    pump.Step();
    // The first three lines belong to the press, which causes no click. The release gives it,
    // ahead of that frame's Update.
    EXPECT_THAT(TakeLog(),
                ElementsAre("a.Start", "a.Update", "a.LateUpdate", "click", "a.Update", "a.LateUpdate"));
}

TEST_F(FrameOrderTest, DestructionWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    RecordingBehaviour& killer = Add("killer");
    RecordingBehaviour& parent = Add("parent");
    RecordingBehaviour& child = Add("child", &parent.GetGameObject());
    RecordingBehaviour& grandchild = Add("grandchild", &child.GetGameObject());
    // These know when their target is gone, unlike the plain references, which must not be used
    // after the destroying step.
    const Ref<GameObject> parentRef = &parent.GetGameObject();
    const Ref<RecordingBehaviour> grandchildRef = &grandchild;
    pump.Step();
    TakeLog();

    killer.onUpdate = [&] {
        killer.onUpdate = nullptr;
        world.Destroy(parent.GetGameObject());
        // Asking twice is allowed and must still give a single OnDestroy.
        world.Destroy(parent.GetGameObject());
        // Still there until the end of the frame.
        EXPECT_FALSE(parentRef.Gone());
    };
    // The destroyed ones' own OnDestroy may still act on the world.
    child.onDestroy = [&] { EXPECT_EQ(world.Find("killer"), &killer.GetGameObject()); };
    pump.Step();
    // The parent was made after the killer, so its Update was still to come, yet neither it nor
    // its descendants get one. They go from the top down: parent, child, grandchild.
    EXPECT_THAT(TakeLog(), ElementsAre("killer.Update", "killer.LateUpdate", "parent.OnDestroy",
                                       "child.OnDestroy", "grandchild.OnDestroy"));
    EXPECT_TRUE(parentRef.Gone());
    EXPECT_TRUE(grandchildRef.Gone());
    // Only the killer's object is left of the four.
    EXPECT_EQ(world.ObjectCount(), 1u);

    pump.Step();
    EXPECT_THAT(TakeLog(), ElementsAre("killer.Update", "killer.LateUpdate"));
}

TEST_F(FrameOrderTest, DestroyingAChildLeavesTheParentAndItsOtherChildren) {
    RecordingBehaviour& parent = Add("parent");
    RecordingBehaviour& first = Add("first", &parent.GetGameObject());
    Add("second", &parent.GetGameObject());
    pump.Step();
    TakeLog();

    world.Destroy(first.GetGameObject());
    pump.Step();
    // Destroyed between frames, the child misses both update steps, but its OnDestroy still waits
    // for the end of the frame.
    EXPECT_THAT(TakeLog(), ElementsAre("parent.Update", "second.Update", "parent.LateUpdate",
                                       "second.LateUpdate", "first.OnDestroy"));
    // ASSERT guards the index below against an empty list.
    ASSERT_EQ(parent.GetGameObject().Children().size(), 1u);
    EXPECT_EQ(parent.GetGameObject().Children()[0]->Name(), "second");
}

TEST_F(FrameOrderTest, ObjectsDestroyedByOnDestroyGoInTheSameFrame) {
    RecordingBehaviour& a = Add("a");
    RecordingBehaviour& b = Add("b");
    a.onDestroy = [&] { world.Destroy(b.GetGameObject()); };
    pump.Step();
    TakeLog();

    world.Destroy(a.GetGameObject());
    pump.Step();
    // "b" was not yet due when the updates ran, so it has its full frame and then goes in the same
    // pass as "a".
    EXPECT_THAT(TakeLog(), ElementsAre("b.Update", "b.LateUpdate", "a.OnDestroy", "b.OnDestroy"));
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(FrameOrderTest, WhatOnDestroyDestroysGoesInCreationOrderAfterTheObjectsDueBeforeIt) {
    RecordingBehaviour& a = Add("a");
    RecordingBehaviour& b = Add("b");
    RecordingBehaviour& c = Add("c");
    RecordingBehaviour& d = Add("d");
    RecordingBehaviour& e = Add("e");
    // a was made before the one destroying it: it waits for the others due; e comes in turn.
    c.onDestroy = [&] {
        world.Destroy(a.GetGameObject());
        world.Destroy(e.GetGameObject());
    };
    pump.Step();
    TakeLog();

    // Asked for in reverse, to show that creation order decides and not the order of the requests.
    world.Destroy(d.GetGameObject());
    world.Destroy(c.GetGameObject());
    world.Destroy(b.GetGameObject());
    pump.Step();
    EXPECT_THAT(TakeLog(), ElementsAre("a.Update", "e.Update", "a.LateUpdate", "e.LateUpdate", "b.OnDestroy",
                                       "c.OnDestroy", "d.OnDestroy", "e.OnDestroy", "a.OnDestroy"));
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(FrameOrderTest, TearingTheWorldDownRunsEachOnDestroyOnce) {
    // Lives outside the block because the pump's destructor still writes to it.
    std::vector<std::string> teardownLog;
    {
        support::FramePump local;
        GameObject& object = local.GetWorld().CreateObject("a");
        object.AddComponent<RecordingBehaviour>(teardownLog, "a");
        // Destroyed before its first frame, "a" never starts, yet it has woken and so gets its
        // OnDestroy. It goes in the step, while "b" is still alive when the block ends and goes
        // with the world.
        local.GetWorld().Destroy(object);
        local.Step();
        local.GetWorld().CreateObject("b").AddComponent<RecordingBehaviour>(teardownLog, "b");
    }
    EXPECT_THAT(teardownLog, ElementsAre("a.Awake", "a.OnDestroy", "b.Awake", "b.OnDestroy"));
}

TEST_F(FrameOrderTest, InactiveObjectsWaitForAwakeAndGetNoHooks) {
    GameObject& holder = world.CreateObject("holder");
    // Has to come before the child is added, or the child would wake at once.
    holder.SetActive(false);
    RecordingBehaviour& inner = Add("inner", &holder);
    EXPECT_FALSE(inner.GetGameObject().ActiveInHierarchy());
    pump.Step(2);
    EXPECT_THAT(TakeLog(), IsEmpty());

    holder.SetActive(true);
    // Activating the parent wakes the child inside the call, without a frame.
    EXPECT_THAT(TakeLog(), ElementsAre("inner.Awake"));
    pump.Step();
    EXPECT_THAT(TakeLog(), ElementsAre("inner.Start", "inner.Update", "inner.LateUpdate"));

    holder.SetActive(false);
    pump.Step();
    EXPECT_THAT(TakeLog(), IsEmpty());
    // Coming back must not wake it again, and activation alone runs no other hook.
    holder.SetActive(true);
    EXPECT_THAT(TakeLog(), IsEmpty()) << "Awake runs once";
}

TEST_F(FrameOrderTest, ADisabledBehaviourStartsOnceEnabled) {
    RecordingBehaviour& a = Add("a");
    // It has already woken by now; being disabled holds back Start and the updates, not Awake.
    a.SetEnabled(false);
    TakeLog();
    pump.Step();
    EXPECT_THAT(TakeLog(), IsEmpty());

    a.SetEnabled(true);
    pump.Step();
    EXPECT_THAT(TakeLog(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
}

// Every way a behaviour that could not start is let start again: from outside the frame and from
// another behaviour's Update.
TEST_F(FrameOrderTest, AWaitingBehaviourStartsOnceAChangeLetsIt) {
    // One way to hold a behaviour back and one way to let it go. The two need not mirror each
    // other: a behaviour held by its inactive parent is also freed by moving it to the root.
    struct Case {
        const char* name;
        std::function<void(RecordingBehaviour& waiter, GameObject& holder)> hold;
        std::function<void(RecordingBehaviour& waiter, GameObject& holder)> release;
    };
    const auto disable = [](RecordingBehaviour& waiter, GameObject&) { waiter.SetEnabled(false); };
    const auto enable = [](RecordingBehaviour& waiter, GameObject&) { waiter.SetEnabled(true); };
    const auto deactivateOwn = [](RecordingBehaviour& waiter, GameObject&) {
        waiter.GetGameObject().SetActive(false);
    };
    const auto activateOwn = [](RecordingBehaviour& waiter, GameObject&) {
        waiter.GetGameObject().SetActive(true);
    };
    const auto deactivateHolder = [](RecordingBehaviour&, GameObject& holder) { holder.SetActive(false); };
    const auto activateHolder = [](RecordingBehaviour&, GameObject& holder) { holder.SetActive(true); };
    const auto moveToRoot = [](RecordingBehaviour& waiter, GameObject&) {
        waiter.GetGameObject().SetParent(nullptr);
    };
    const Case cases[] = {
        {"enabled", disable, enable},
        {"its object activated", deactivateOwn, activateOwn},
        {"its parent activated", deactivateHolder, activateHolder},
        {"moved from under an inactive parent", deactivateHolder, moveToRoot},
    };
    for (const Case& c : cases) {
        // Each pair runs twice, since a release between frames and one during an Update reach the
        // world in different states.
        for (const bool inFrame : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (inFrame ? ", during an Update" : ", between frames"));
            // Declared before the pump of this pass, which writes to it while being torn down.
            std::vector<std::string> seen;
            support::FramePump local;
            auto& runner =
                local.GetWorld().CreateObject("runner").AddComponent<RecordingBehaviour>(seen, "runner");
            GameObject& holder = local.GetWorld().CreateObject("holder");
            auto& waiter = local.GetWorld()
                               .CreateObject("waiter", &holder)
                               .AddComponent<RecordingBehaviour>(seen, "waiter");
            // The waiter has woken but not started. Two frames then pass in which it must stay
            // silent, and clearing the list removes its Awake.
            c.hold(waiter, holder);
            local.Step(2);
            seen.clear();

            if (inFrame) {
                runner.onUpdate = [&] {
                    runner.onUpdate = nullptr;
                    c.release(waiter, holder);
                };
                // The release happens in this frame's Update, after its start step, so the waiter
                // must get nothing here, not even LateUpdate.
                local.Step();
            } else {
                c.release(waiter, holder);
            }
            // Both ways meet here: this is the frame in which the waiter starts.
            local.Step();
            std::erase_if(seen, [](const std::string& line) { return !line.starts_with("waiter."); });
            // Exactly one round of hooks, so an early Update in the releasing frame or a second
            // Start would fail.
            EXPECT_THAT(seen, ElementsAre("waiter.Start", "waiter.Update", "waiter.LateUpdate"));
        }
    }
}

TEST_F(FrameOrderTest, WaitingBehavioursStartInCreationOrderAheadOfThoseAddedAfterThem) {
    RecordingBehaviour& a = Add("a");
    // Three behaviours are kept waiting in two ways: "a" and "c" are disabled, while "b" sits
    // under an inactive parent and has not woken either.
    a.SetEnabled(false);
    GameObject& holder = world.CreateObject("holder");
    holder.SetActive(false);
    Add("b", &holder);
    RecordingBehaviour& c = Add("c");
    c.SetEnabled(false);
    pump.Step(2);
    TakeLog();

    Add("d");
    // Released in the order c, b, a and mixed with new objects, so that neither the order of
    // release nor the time of waiting can give the expected result by chance.
    c.SetEnabled(true);
    holder.SetActive(true);
    a.SetEnabled(true);
    Add("e");
    // Drops the Awake lines of "b", "d" and "e", which come during the calls above.
    TakeLog();
    pump.Step();
    std::erase_if(log, [](const std::string& line) { return !line.ends_with(".Start"); });
    EXPECT_THAT(TakeLog(), ElementsAre("a.Start", "b.Start", "c.Start", "d.Start", "e.Start"));
}

// As when every waiting behaviour was looked at each step: one made after the one starting is
// reached in the same step, one made before it at the next.
TEST_F(FrameOrderTest, AStartThatLetsWaitingBehavioursStartReachesTheLaterMadeInTheSameStep) {
    GameObject& earlyHolder = world.CreateObject("earlyHolder");
    earlyHolder.SetActive(false);
    Add("early", &earlyHolder);
    RecordingBehaviour& starter = Add("starter");
    // Held back so that its Start runs in a chosen frame, after the two holders are in place
    // around it.
    starter.SetEnabled(false);
    GameObject& lateHolder = world.CreateObject("lateHolder");
    lateHolder.SetActive(false);
    Add("late", &lateHolder);
    starter.onStart = [&] {
        // The later one is activated first, so both Awake lines follow the order of these calls,
        // while the Start lines follow creation order.
        lateHolder.SetActive(true);
        earlyHolder.SetActive(true);
    };
    pump.Step();
    TakeLog();

    starter.SetEnabled(true);
    pump.Step();
    // "late" starts and updates in this very frame. "early" has woken, but the start step had
    // already passed its place, so it gets no Start and no updates until the next frame.
    EXPECT_THAT(TakeLog(),
                ElementsAre("starter.Start", "late.Awake", "early.Awake", "late.Start", "starter.Update",
                            "late.Update", "starter.LateUpdate", "late.LateUpdate"));
    pump.Step();
    // Once started, "early" takes its place at the front, by creation order.
    EXPECT_THAT(TakeLog(), ElementsAre("early.Start", "early.Update", "starter.Update", "late.Update",
                                       "early.LateUpdate", "starter.LateUpdate", "late.LateUpdate"));
}

TEST_F(FrameOrderTest, AWaitingBehaviourDestroyedNeverStarts) {
    RecordingBehaviour& runner = Add("runner");
    RecordingBehaviour& aside = Add("aside");
    RecordingBehaviour& released = Add("released");
    // Disabled after waking and before any frame, so neither has started.
    aside.SetEnabled(false);
    released.SetEnabled(false);
    pump.Step(2);
    TakeLog();

    // This one is destroyed while still waiting, without ever being enabled again.
    world.Destroy(aside.GetGameObject());
    // Let start and destroyed in the same frame, after the start step: it leaves before the next.
    runner.onUpdate = [&] {
        runner.onUpdate = nullptr;
        released.SetEnabled(true);
        world.Destroy(released.GetGameObject());
    };
    pump.Step();
    // Neither has a Start line, yet both had woken and so get their OnDestroy.
    EXPECT_THAT(TakeLog(),
                ElementsAre("runner.Update", "runner.LateUpdate", "aside.OnDestroy", "released.OnDestroy"));

    // One made next may be given the destroyed one's memory: it starts once.
    Add("next");
    TakeLog();
    pump.Step();
    // A stale entry for a destroyed behaviour would show here as a second or missing Start.
    EXPECT_THAT(TakeLog(), ElementsAre("next.Start", "runner.Update", "next.Update", "runner.LateUpdate",
                                       "next.LateUpdate"));
    // The runner and the new object; the two destroyed ones are gone.
    EXPECT_EQ(world.ObjectCount(), 2u);
}

TEST_F(FrameOrderTest, DisablingOrDeactivatingDuringUpdateTakesEffectAtOnce) {
    RecordingBehaviour& a = Add("a");
    RecordingBehaviour& b = Add("b");
    GameObject& holder = world.CreateObject("holder");
    Add("c", &holder);
    pump.Step();
    TakeLog();

    // "a" was made first, so its Update runs ahead of the others' and can still take them out of
    // the same step.
    a.onUpdate = [&] {
        b.SetEnabled(false);
        holder.SetActive(false);
    };
    pump.Step();
    // One is disabled and the other's parent is inactive: both lose this frame's Update and
    // LateUpdate alike.
    EXPECT_THAT(TakeLog(), ElementsAre("a.Update", "a.LateUpdate"));

    a.onUpdate = [&] {
        b.SetEnabled(true);
        holder.SetActive(true);
    };
    pump.Step();
    // Switched back on before their turn, they run in the same frame. They started in the first
    // frame, so no Start holds them up.
    EXPECT_THAT(TakeLog(), ElementsAre("a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate",
                                       "c.LateUpdate"));
}

// Overrides a single hook, as does the class after it, to check behaviours that lack the other
// one.
class UpdateOnly final : public Behaviour {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

class LateUpdateOnly final : public Behaviour {
public:
    int lateUpdates = 0;

protected:
    void LateUpdate() override { ++lateUpdates; }
};

TEST_F(FrameOrderTest, EachHookKeepsRunningForTheBehavioursThatHaveIt) {
    auto& early = world.CreateObject("early").AddComponent<UpdateOnly>();
    auto& late = world.CreateObject("late").AddComponent<LateUpdateOnly>();
    Add("both");
    // Three kinds share the world: one with Update, one with LateUpdate, one with both. The lack
    // of a hook in one must not stop it for the rest.
    pump.Step(3);
    EXPECT_EQ(early.updates, 3);
    EXPECT_EQ(late.lateUpdates, 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "both.LateUpdate"), 3);
}

TEST_F(FrameOrderTest, PauseAndResumeReachEveryAwakeBehaviourOncePerChange) {
    Add("a");
    GameObject& hidden = world.CreateObject("hidden");
    // Keeps the next behaviour from waking, so it must hear neither change.
    hidden.SetActive(false);
    hidden.AddComponent<RecordingBehaviour>(log, "hidden");
    Add("b");
    TakeLog();

    world.SetApplicationPaused(true);
    // Repeats the current state, which is no change and sends nothing.
    world.SetApplicationPaused(true);
    EXPECT_TRUE(world.ApplicationPaused());
    world.SetApplicationPaused(false);
    // No frame is stepped: the hooks run inside SetApplicationPaused, behaviour by behaviour in
    // creation order.
    EXPECT_THAT(TakeLog(), ElementsAre("a.Pause", "b.Pause", "a.Resume", "b.Resume"));
}

TEST_F(FrameOrderTest, FrameTimeIsReadableDuringTheFrame) {
    RecordingBehaviour& a = Add("a");
    std::vector<float> seen;
    a.onUpdate = [&] { seen.push_back(world.DeltaTime()); };
    pump.Step(2);
    world.Step(0.5f);
    // A negative step counts as zero time, but it is still a frame: "a" is updated and FrameCount
    // goes up.
    world.Step(-1.0f);
    // The pump steps by 1/64 s, which a float holds exactly, so plain equality works.
    EXPECT_THAT(seen, ElementsAre(1.0f / 64, 1.0f / 64, 0.5f, 0.0f));
    EXPECT_EQ(world.FrameCount(), 4u);

    EXPECT_EQ(world.TargetFrameRate(), 60);
    world.SetTargetFrameRate(30);
    EXPECT_EQ(world.TargetFrameRate(), 30);
    // Zero is not taken as a rate; it brings back the default of 60.
    world.SetTargetFrameRate(0);
    EXPECT_EQ(world.TargetFrameRate(), 60);
}

} // namespace
} // namespace engine::testing
