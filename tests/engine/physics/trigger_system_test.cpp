/*
 * Checks the enter and exit events that overlapping colliders cause, from bounds and outlines up
 * to long random runs. Objects carry an EventLog that writes each event it hears as a line of
 * text; a Step of the pump finds the overlaps, and TakeLog hands over the lines since the last
 * call. Small scenes compare these lines in their exact order. The random runs build the expected
 * events with OverlappingPairs and EventsBetween, which compare every two objects and so do not
 * depend on how the trigger system finds its pairs.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_listener.h"
#include "engine/random.h"
#include "tests/engine/recording_behaviour.h"
#include "tests/support/captured_log.h"
#include "tests/support/frame_pump.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::physics::BoxCollider;
using engine::physics::CircleCollider;
using engine::physics::RigidBody;
using engine::physics::TriggerContact;

// Writes "<own name> enter|exit <other's tag or name>" for every event its object hears.
class EventLog final : public engine::Behaviour, public engine::physics::TriggerListener {
public:
    explicit EventLog(std::vector<std::string>& log) : log_(log) {}
    bool throwOnEnter = false;

    void OnTriggerEnter(const TriggerContact& contact) override {
        Record("enter", contact);
        // Thrown only after the line is written, so the log shows that the event arrived even when
        // the listener then fails.
        if (throwOnEnter) {
            throw std::runtime_error("listener failed");
        }
    }
    void OnTriggerExit(const TriggerContact& contact) override { Record("exit", contact); }

private:
    void Record(const char* what, const TriggerContact& contact) {
        // The other object may already be destroyed when an exit is heard. The pointer is null
        // then, and the tag carried by the contact is all that can still be written.
        const std::string other = contact.other ? contact.other->Name() : "(gone:" + contact.otherTag + ")";
        log_.push_back(GetGameObject().Name() + " " + what + " " + other);
    }
    // Held by reference, so the vector has to outlive the listener.
    std::vector<std::string>& log_;
};

// Every two running colliders that overlap, as "a b" and "b a".
std::set<std::string>
OverlappingPairs(const std::vector<GameObject*>& objects, const std::function<bool(const GameObject&)>& runs,
                 const std::function<engine::physics::Shape(const GameObject&)>& shapeOf) {
    // Each overlap gives two entries, one for each side as the hearer. The names are joined by a
    // space that EventsBetween splits at, so they must not contain one.
    std::set<std::string> pairs;
    for (GameObject* a : objects) {
        for (GameObject* b : objects) {
            // The order of the tests matters: runs is asked first, so no shape or name is
            // requested from an object that the caller rules out, such as one already destroyed.
            if (a != b && runs(*a) && runs(*b) && engine::physics::Shape::Overlap(shapeOf(*a), shapeOf(*b))) {
                pairs.insert(a->Name() + " " + b->Name());
            }
        }
    }
    return pairs;
}

// What the listeners hear as the pairs go from before to after: an enter for each new pair, an
// exit for each ended one whose first still hears.
std::set<std::string> EventsBetween(const std::set<std::string>& before, const std::set<std::string>& after,
                                    const std::function<bool(const std::string&)>& hears) {
    // With before = {"a b", "b a"}, an empty after and only a still hearing, the result is {"a
    // exit b"}. Enters need no such check, since both sides of a pair in after are running.
    std::set<std::string> events;
    for (const std::string& pair : after) {
        if (!before.contains(pair)) {
            // The second part starts at the space itself, so "a b" becomes "a" + " enter" + " b".
            events.insert(pair.substr(0, pair.find(' ')) + " enter" + pair.substr(pair.find(' ')));
        }
    }
    for (const std::string& pair : before) {
        const std::string hearer = pair.substr(0, pair.find(' '));
        if (!after.contains(pair) && hears(hearer)) {
            events.insert(hearer + " exit" + pair.substr(pair.find(' ')));
        }
    }
    return events;
}

class TriggerTest : public ::testing::Test {
protected:
    // Colliders get their ids in the order they are added, and events are delivered by id, so the
    // order of these calls decides the order of the expected lines. With listens false the object
    // can be heard about but writes nothing itself.
    GameObject& Circle(const std::string& name, Vector2 at, float radius, bool listens = true) {
        GameObject& object = world().CreateObject(name);
        object.GetTransform().localPosition = {at.x, at.y, 0};
        object.AddComponent<CircleCollider>(radius);
        if (listens) {
            object.AddComponent<EventLog>(log_);
        }
        return object;
    }
    engine::World& world() { return pump_.GetWorld(); }
    // Leaves the log empty, so the next call returns only what came after this one.
    std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }

    // Outlive the world, whose objects write to them.
    std::vector<std::string> hooks_;
    // Kept apart from hooks_, which is given to the recording behaviours, so that nothing of
    // theirs turns up among the trigger events.
    std::vector<std::string> log_;
    support::FramePump pump_;
};

TEST_F(TriggerTest, EnterAndExitAreDeliveredByColliderIdThenByTheOthersId) {
    // The centres are 1.5, about 1.12 and about 1.41 apart, all below the summed radii of 2, so
    // all three pairs overlap.
    GameObject& a = Circle("a", {0, 0}, 1);
    Circle("b", {1.5f, 0}, 1);
    Circle("c", {0.5f, 1}, 1);
    pump_.Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"a enter b", "a enter c", "b enter a", "b enter c",
                                                   "c enter a", "c enter b"}));
    pump_.Step();
    EXPECT_TRUE(TakeLog().empty()) << "an overlap that goes on is not reported again";

    a.GetTransform().localPosition = {-5, 0, 0};
    pump_.Step();
    // b and c have not moved and still overlap, so there is no line about that pair.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"a exit b", "a exit c", "b exit a", "c exit a"}));
}

TEST_F(TriggerTest, WorldBoundsFollowPositionScaleAndRotation) {
    struct Case {
        const char* name;
        Vector2 position;
        float rotation;
        Vector2 scale;
        bool box;
        Vector2 expectedMin;
        Vector2 expectedMax;
    };
    // The circle has radius 0.5 and the box measures 2 x 0.5. A scale of (2, 0.5) gives the circle
    // 0.5 * 2 = 1. The box scaled by 2 has half sizes 2 and 0.5, which around x = 1 reach from -1
    // to 3.
    const Case cases[] = {
        {"circle moved", {2, 3}, 0, {1, 1}, false, {1.5f, 2.5f}, {2.5f, 3.5f}},
        {"circle scaled by the larger axis", {0, 0}, 0, {2, 0.5f}, false, {-1, -1}, {1, 1}},
        {"box as it stands", {0, 0}, 0, {1, 1}, true, {-1, -0.25f}, {1, 0.25f}},
        {"box turned a quarter", {0, 0}, 90, {1, 1}, true, {-0.25f, -1}, {0.25f, 1}},
        {"box scaled", {1, 0}, 0, {2, 2}, true, {-1, -0.5f}, {3, 0.5f}},
    };
    for (const Case& c : cases) {
        GameObject& object = world().CreateObject(c.name);
        object.GetTransform().localPosition = {c.position.x, c.position.y, 0};
        object.GetTransform().localRotationZ = c.rotation;
        object.GetTransform().localScale = {c.scale.x, c.scale.y, 1};
        // The bounds are asked for without a step in between, so they have to follow from the
        // transform as it stands.
        const engine::physics::Bounds bounds =
            c.box ? object.AddComponent<BoxCollider>(Vector2{2, 0.5f}).WorldBounds()
                  : object.AddComponent<CircleCollider>(0.5f).WorldBounds();
        EXPECT_NEAR(bounds.min.x, c.expectedMin.x, 1e-5f) << c.name;
        EXPECT_NEAR(bounds.min.y, c.expectedMin.y, 1e-5f) << c.name;
        EXPECT_NEAR(bounds.max.x, c.expectedMax.x, 1e-5f) << c.name;
        EXPECT_NEAR(bounds.max.y, c.expectedMax.y, 1e-5f) << c.name;
    }
}

TEST_F(TriggerTest, ChildColliderFollowsItsTurnedParentAndARadiusSetAtRunTime) {
    GameObject& parent = world().CreateObject("parent");
    parent.GetTransform().localPosition = {10, 0, 0};
    parent.GetTransform().localRotationZ = 90;
    GameObject& child = world().CreateObject("child", &parent);
    child.GetTransform().localPosition = {2, 0, 0};
    auto& circle = child.AddComponent<CircleCollider>(0.5f);
    child.AddComponent<EventLog>(log_);
    // The child's (2, 0) turned by 90 degrees is (0, 2), which added to the parent's (10, 0) is
    // just where the probe sits.
    Circle("probe", {10, 2}, 0.1f, false);
    pump_.Step();
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"child enter probe"}) << "the child sits at (10, 2)";

    circle.radius = 0.01f;
    circle.offset = {0, 0};
    // The local (2, 0.5) ends up at (9.5, 2), half a unit from the probe. The old radii, 0.5 +
    // 0.1, would still touch; the new ones, 0.01 + 0.1, do not. So the exit shows that the changed
    // radius is used.
    child.GetTransform().localPosition = {2, 0.5f, 0};
    pump_.Step();
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"child exit probe"});
}

TEST_F(TriggerTest, CollidersOfOneBodyNeverPair) {
    GameObject& area = world().CreateObject("area");
    GameObject& unitA = world().CreateObject("unitA", &area);
    unitA.AddComponent<RigidBody>().mass = 10;
    unitA.AddComponent<CircleCollider>(0.5f);
    GameObject& sensorA = world().CreateObject("sensorA", &unitA);
    // Lies over its parent's own collider, which belongs to the same body and must not pair with
    // it. It also reaches unitB, 2 units away against radii of 3 + 0.5.
    sensorA.AddComponent<CircleCollider>(3.0f);
    sensorA.AddComponent<EventLog>(log_);
    GameObject& unitB = world().CreateObject("unitB", &area);
    unitB.GetTransform().localPosition = {2, 0, 0};
    unitB.AddComponent<RigidBody>();
    // The two units' own colliders are 2 apart with radii adding up to 1, so they play no part in
    // the result.
    unitB.AddComponent<CircleCollider>(0.5f);
    GameObject& loose = world().CreateObject("loose", &area);
    loose.GetTransform().localPosition = {0, 20, 0};
    loose.AddComponent<CircleCollider>(0.5f);
    loose.AddComponent<EventLog>(log_);
    GameObject& alsoLoose = world().CreateObject("alsoLoose", &area);
    // Half a unit from loose, so the two do overlap. They have no rigid body above them and share
    // the root, which is why no event is expected.
    alsoLoose.GetTransform().localPosition = {0, 20.5f, 0};
    alsoLoose.AddComponent<CircleCollider>(0.5f);
    pump_.Step();
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"sensorA enter unitB"})
        << "not its own unit's body, and no two colliders without a body of their own under one root";
    EXPECT_EQ(unitA.GetComponent<RigidBody>()->mass, 10);
}

TEST_F(TriggerTest, DeactivationAndDestructionAreExitsHeardOnlyByTheOthers) {
    Circle("a", {0, 0}, 1);
    GameObject& b = Circle("b", {1, 0}, 1);
    // Overlaps a, at 1.5, but not b, at 2.5. So a is the only one that can hear about either of
    // them.
    GameObject& c = Circle("c", {-1.5f, 0}, 1);
    c.SetTag("Monster");
    pump_.Step();
    TakeLog();

    b.SetActive(false);
    pump_.Step();
    // b is switched off and does not hear the end of its own overlap. It still exists, so a gets
    // its name and not its tag.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"a exit b"}));

    // Destroyed during the frame's updates: gone by the next trigger step.
    auto& destroyer =
        world().CreateObject("destroyer").AddComponent<engine::testing::RecordingBehaviour>(hooks_, "d");
    destroyer.onUpdate = [&] {
        world().Destroy(c);
        // The hook clears itself so that the next step does not destroy c a second time.
        destroyer.onUpdate = nullptr;
    };
    pump_.Step();
    // The step in which c is destroyed reports nothing yet; the exit is heard in the one after.
    EXPECT_TRUE(TakeLog().empty());
    pump_.Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"a exit (gone:Monster)"}));

    b.SetActive(true);
    pump_.Step();
    // Coming back counts as a new overlap, and this time both sides hear it.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"a enter b", "b enter a"}));
}

TEST_F(TriggerTest, ManyDestroyedInOneFrameAreEachHeardWithTheirOwnTag) {
    // The only listener in this scene. The others overlap one another too, but none of them has an
    // EventLog.
    Circle("a", {0, 0}, 2);
    std::vector<GameObject*> others;
    for (const char* tag : {"First", "Second", "Third", "Fourth"}) {
        GameObject& other = world().CreateObject(tag);
        other.SetTag(tag);
        others.push_back(&other);
    }
    // Colliders given against the objects' order, so the ids do not follow the destruction.
    for (GameObject* other : {others[2], others[0], others[3], others[1]}) {
        other->AddComponent<CircleCollider>(0.5f);
    }
    pump_.Step();
    TakeLog();
    // Destroyed during the updates, with a newcomer made meanwhile.
    auto& destroyer =
        world().CreateObject("destroyer").AddComponent<engine::testing::RecordingBehaviour>(hooks_, "d");
    destroyer.onUpdate = [&] {
        for (GameObject* other : others) {
            world().Destroy(*other);
        }
        // Touches a as well, so its arrival has to be told apart from the four departures reported
        // in the same step.
        Circle("late", {-0.5f, 0}, 0.5f, false);
        destroyer.onUpdate = nullptr;
    };
    pump_.Step();
    EXPECT_TRUE(TakeLog().empty());
    pump_.Step();
    // The exits follow the collider ids (Third, First, Fourth, Second) and not the order of
    // destruction. Each must carry the tag of its own object, so tags kept by order of destruction
    // would show up here as a mix-up.
    EXPECT_EQ(TakeLog(),
              (std::vector<std::string>{"a exit (gone:Third)", "a exit (gone:First)", "a exit (gone:Fourth)",
                                        "a exit (gone:Second)", "a enter late"}));
}

TEST_F(TriggerTest, LayersSetApartDoNotPair) {
    GameObject& a = Circle("a", {0, 0}, 1);
    GameObject& b = Circle("b", {1, 0}, 1);
    a.SetLayer(3);
    b.SetLayer(3);
    // Set before the first step, so the overlapping pair is never reported. The rule holds for
    // layer 3 against itself and leaves 3 against 4 as it was.
    world().Triggers().SetLayersCollide(3, 3, false);
    pump_.Step();
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_FALSE(world().Triggers().LayersCollide(3, 3));
    EXPECT_TRUE(world().Triggers().LayersCollide(3, 4));
    // 32 is already past the last layer and has to be refused with an exception.
    EXPECT_THROW(world().Triggers().SetLayersCollide(32, 0, true), std::out_of_range);
}

TEST_F(TriggerTest, AFailingListenerIsLoggedAndTheOtherEventsStillArrive) {
    support::CapturedLog log;
    // The failure has to be logged and passed over here, or the step would not go on to b's event.
    world().Failures().SetMode(support::FramePump::FailureMode::LogAndGoOn);
    Circle("a", {0, 0}, 1).GetComponent<EventLog>()->throwOnEnter = true;
    Circle("b", {1, 0}, 1);
    pump_.Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"a enter b", "b enter a"}));
    // The logged text names the callback, the object and the exception's own message.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{"OnTriggerEnter of \"a\" failed: listener failed"});
}

TEST_F(TriggerTest, BoxesAndCirclesPairByTheirExactOutlines) {
    GameObject& box = world().CreateObject("box");
    box.GetTransform().localRotationZ = 45;
    box.AddComponent<BoxCollider>(Vector2{2, 2});
    box.AddComponent<EventLog>(log_);
    // Inside the bounds of the turned box but outside the box: its centre lies 2.4 / 1.41, about
    // 1.7, along the diagonal, where the box ends at 1. The gap of 0.7 is more than the radius of
    // 0.2.
    Circle("corner", {1.2f, 1.2f}, 0.2f, false);
    // Reaches in to x = 1.3, past the box's tip at about 1.41, so these two do overlap.
    Circle("side", {1.5f, 0}, 0.2f, false);
    pump_.Step();
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"box enter side"})
        << "the turned box reaches 1.41 along x and not to the corner of its bounds";
}

TEST_F(TriggerTest, ManyCollidersFindTheSamePairsAsAComparisonOfEveryTwo) {
    engine::DefaultRandom random;
    // The fixed seed makes runs repeatable. The expected pairs are worked out from the objects as
    // placed, so the test does not rest on which numbers come out.
    random.Seed(7);
    std::vector<GameObject*> objects;
    for (int i = 0; i < 800; ++i) {
        GameObject& object =
            Circle("o" + std::to_string(i), {random.Range(-10.0f, 10.0f), random.Range(-20.0f, 20.0f)},
                   random.Range(0.2f, 3.0f));
        objects.push_back(&object);
    }
    pump_.Step();
    std::set<std::string> expected;
    for (GameObject* a : objects) {
        for (GameObject* b : objects) {
            if (a != b && engine::physics::Shape::Overlap(a->GetComponent<CircleCollider>()->WorldShape(),
                                                          b->GetComponent<CircleCollider>()->WorldShape())) {
                // Every circle here listens, so each pair is expected from both sides.
                expected.insert(a->Name() + " enter " + b->Name());
            }
        }
    }
    const std::vector<std::string> heard = TakeLog();
    EXPECT_EQ(std::set<std::string>(heard.begin(), heard.end()), expected);
    // The set above swallows repeated lines; comparing the counts shows an event that was
    // delivered twice.
    EXPECT_EQ(heard.size(), expected.size());
}

TEST_F(TriggerTest, OverFramesOfMovingCollidersEveryEnterAndExitMatchesAComparisonOfEveryTwo) {
    engine::DefaultRandom random;
    random.Seed(11);
    std::vector<GameObject*> objects;
    for (int i = 0; i < 300; ++i) {
        // Every tenth object is a box, which gives 30 boxes among 270 circles and so all three
        // kinds of pair.
        GameObject& object = i % 10 == 0 ? world().CreateObject("o" + std::to_string(i))
                                         : Circle("o" + std::to_string(i), {}, random.Range(0.1f, 3.0f));
        if (i % 10 == 0) {
            object.AddComponent<BoxCollider>(Vector2{random.Range(0.2f, 4.0f), random.Range(0.2f, 4.0f)});
            object.AddComponent<EventLog>(log_);
        }
        object.GetTransform().localPosition = {random.Range(-15.0f, 15.0f), random.Range(-15.0f, 15.0f), 0};
        objects.push_back(&object);
    }
    const auto shapeOf = [](const GameObject& object) {
        const auto* circle = object.GetComponent<CircleCollider>();
        // Every object has exactly one of the two colliders, so without a circle there is a box.
        return circle != nullptr ? circle->WorldShape() : object.GetComponent<BoxCollider>()->WorldShape();
    };
    std::set<std::string> touching;
    for (int frame = 0; frame < 40; ++frame) {
        for (GameObject* object : objects) {
            auto& at = object->GetTransform().localPosition;
            // Mostly small drifts, with a jump across the field now and then: pairs change slowly
            // at the edges of shapes and also all at once.
            const bool jumps = random.Range(0, 20) == 0;
            at.x = jumps ? random.Range(-15.0f, 15.0f) : at.x + random.Range(-0.3f, 0.3f);
            at.y = jumps ? random.Range(-15.0f, 15.0f) : at.y + random.Range(-0.3f, 0.3f);
            object->GetTransform().localRotationZ += random.Range(-10.0f, 10.0f);
            if (random.Range(0, 30) == 0) {
                // Switching objects off and on ends and starts overlaps without any movement.
                object->SetActive(!object->ActiveSelf());
            }
        }
        pump_.Step();
        // Worked out after the step from the same positions the step saw, as nothing moves an
        // object in between. ActiveSelf is enough, since none of the objects has a parent.
        const std::set<std::string> now = OverlappingPairs(
            objects, [](const GameObject& object) { return object.ActiveSelf(); }, shapeOf);
        // An object that was switched off does not hear its own exits. Find also returns inactive
        // objects, so the lookup by name gives a valid pointer for each hearer.
        const std::set<std::string> expected = EventsBetween(
            touching, now, [this](const std::string& hearer) { return world().Find(hearer)->ActiveSelf(); });
        const std::vector<std::string> heard = TakeLog();
        // Asserted, so the run stops at the first frame that differs and names it.
        ASSERT_EQ(std::set<std::string>(heard.begin(), heard.end()), expected) << "frame " << frame;
        ASSERT_EQ(heard.size(), expected.size()) << "frame " << frame;
        touching = now;
    }
}

} // namespace

TEST_F(TriggerTest, WhileCollidersComeAndGoEveryEnterAndExitMatchesAComparisonOfEveryTwo) {
    engine::DefaultRandom random;
    random.Seed(23);
    int made = 0;
    std::vector<GameObject*> objects;
    const auto make = [&] {
        // The number only goes up, so no name is used twice. The later lookup by name therefore
        // cannot mistake a newcomer for an object that has left.
        objects.push_back(&Circle("o" + std::to_string(made++),
                                  {random.Range(-12.0f, 12.0f), random.Range(-12.0f, 12.0f)},
                                  random.Range(0.3f, 2.5f)));
    };
    for (int i = 0; i < 200; ++i) {
        make();
    }
    std::set<std::string> touching;
    for (int frame = 0; frame < 40; ++frame) {
        // Some leave (a run of the list, then single ones), the rest move, a few arrive.
        std::set<const GameObject*> leaving;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            // In frames 3, 10, 17 and so on, the objects at places 40 to 54 leave together, as far
            // as the list reaches. This tests the removal of a whole run as well as of scattered
            // single ones.
            if (random.Range(0, 15) == 0 || (frame % 7 == 3 && i >= 40 && i < 55)) {
                leaving.insert(objects[i]);
                world().Destroy(*objects[i]);
            } else {
                auto& at = objects[i]->GetTransform().localPosition;
                at.x += random.Range(-0.4f, 0.4f);
                at.y += random.Range(-0.4f, 0.4f);
            }
        }
        for (int i = random.Range(0, 10); i > 0; --i) {
            // Newcomers are made before the step, while the destroyed objects are still in place,
            // so none of them can have an address that is in leaving.
            make();
        }
        pump_.Step();
        // The objects in leaving are gone after the step. The filter compares nothing but
        // addresses, so they are never asked for a shape.
        const std::set<std::string> now = OverlappingPairs(
            objects, [&leaving](const GameObject& object) { return !leaving.contains(&object); },
            [](const GameObject& object) { return object.GetComponent<CircleCollider>()->WorldShape(); });
        // A destroyed object is no longer found by name, so no exit is expected from it; its
        // partners still have to hear theirs.
        const std::set<std::string> expected = EventsBetween(
            touching, now, [this](const std::string& hearer) { return world().Find(hearer) != nullptr; });
        // Has to happen before the next frame, whose loop reads the transform of everything on the
        // list.
        std::erase_if(objects, [&leaving](GameObject* object) { return leaving.contains(object); });
        const std::vector<std::string> heard = TakeLog();
        ASSERT_EQ(std::set<std::string>(heard.begin(), heard.end()), expected) << "frame " << frame;
        ASSERT_EQ(heard.size(), expected.size()) << "frame " << frame;
        // This frame's pairs are the starting point for the next comparison. Pairs with a departed
        // object are no longer among them, so their exits are expected just once.
        touching = now;
    }
}
