/*
 * Checks how game objects are found, parented, destroyed, placed and given components, with each
 * test building a small hierarchy in a fresh world. The fixture's pump runs the frames: Destroy
 * marks an object at once and the next Step removes it, so some tests look at the world before
 * that step and others after it. Refs and handles are checked across the same boundary. Behaviours
 * write to a log that belongs to the fixture and is passed to them by reference.
 */
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "tests/engine/recording_behaviour.h"
#include "tests/support/frame_pump.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class GameObjectTest : public ::testing::Test {
protected:
    // Before the pump: the behaviours write to it while the world is torn down.
    std::vector<std::string> log;
    support::FramePump pump;
    // Bound to the pump's own world, so it has to be declared after the pump: members are
    // initialised in declaration order.
    World& world = pump.GetWorld();
};

TEST_F(GameObjectTest, FindsByNameAndTagInCreationOrderOverActiveAndInactiveObjects) {
    GameObject& first = world.CreateObject("Unit");
    first.SetTag("Enemy");
    // Inactive from here on, yet the lookups below must still return it ahead of the later, active
    // object of the same name.
    first.SetActive(false);
    GameObject& parent = world.CreateObject("Map");
    GameObject& second = world.CreateObject("Unit", &parent);
    second.SetTag("Enemy");
    world.CreateObject("Castle").SetTag("Player");

    EXPECT_EQ(world.Find("Unit"), &first);
    // Names are matched with case, so "unit" does not find "Unit".
    EXPECT_EQ(world.Find("unit"), nullptr);
    EXPECT_EQ(world.Find("Nothing"), nullptr);
    EXPECT_EQ(world.FindWithTag("Enemy"), &first);
    EXPECT_THAT(world.FindAllWithTag("Enemy"), ElementsAre(&first, &second));
    EXPECT_TRUE(world.FindAllWithTag("Ally").empty());

    // One on its way out is no longer found.
    world.Destroy(first);
    // No step has run since Destroy, so the lookups have to skip a marked object and cannot rely
    // on its removal.
    EXPECT_EQ(world.Find("Unit"), &second);
    EXPECT_THAT(world.FindAllWithTag("Enemy"), ElementsAre(&second));
}

TEST_F(GameObjectTest, ChildrenKeepTheirOrderAndActiveInHierarchyFollowsTheParents) {
    GameObject& root = world.CreateObject("root");
    GameObject& a = world.CreateObject("a", &root);
    GameObject& b = world.CreateObject("b", &root);
    GameObject& leaf = world.CreateObject("leaf", &a);
    EXPECT_THAT(root.Children(), ElementsAre(&a, &b));
    EXPECT_EQ(&leaf.Root(), &root);

    root.SetActive(false);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    // Switching the root off leaves the leaf's own flag alone; only the value that takes in its
    // chain of parents changes.
    EXPECT_TRUE(leaf.ActiveSelf());
    leaf.SetParent(&b);
    EXPECT_THAT(a.Children(), ::testing::IsEmpty());
    EXPECT_THAT(b.Children(), ElementsAre(&leaf));
    // Under b the leaf was still below the inactive root. Without a parent its own flag, still
    // true, decides alone.
    leaf.SetParent(nullptr);
    EXPECT_TRUE(leaf.ActiveInHierarchy());
    EXPECT_EQ(leaf.Parent(), nullptr);
}

TEST_F(GameObjectTest, RefusesAParentThatWouldMakeACycleOrComesFromAnotherWorld) {
    GameObject& root = world.CreateObject("root");
    GameObject& child = world.CreateObject("child", &root);
    World otherWorld;
    GameObject& stranger = otherWorld.CreateObject("stranger");

    // The object itself, its own descendant and an object of another world: each is refused with
    // an error on stderr that names SetParent, and the root stays without a parent.
    for (GameObject* refused : {&root, &child, &stranger}) {
        ::testing::internal::CaptureStderr();
        root.SetParent(refused);
        EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("SetParent"));
        EXPECT_EQ(root.Parent(), nullptr);
    }
    EXPECT_THAT(root.Children(), ElementsAre(&child));
}

TEST_F(GameObjectTest, AChildMadeUnderAnObjectBeingDestroyedGoesWithIt) {
    GameObject& doomed = world.CreateObject("doomed");
    world.Destroy(doomed);
    // The doomed object stays usable as a parent until the step. The child must be marked as soon
    // as it is made, so that one step clears both and the count falls to 0.
    GameObject& late = world.CreateObject("late", &doomed);
    EXPECT_TRUE(late.Destroying());
    pump.Step();
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(GameObjectTest, WorldPositionComposesParentPositionRotationAndScale) {
    GameObject& root = world.CreateObject("root");
    root.GetTransform().localPosition = {10, 0, 1};
    root.GetTransform().localRotationZ = 90;
    root.GetTransform().localScale = {2, 2, 1};
    GameObject& child = world.CreateObject("child", &root);
    child.GetTransform().localPosition = {1, 0, 0};
    GameObject& leaf = world.CreateObject("leaf", &child);
    leaf.GetTransform().localPosition = {0, 3, 2};

    // (1, 0) scaled by 2 is (2, 0), turned by 90 degrees is (0, 2), and added to the root's (10,
    // 0) gives (10, 2).
    const Vector3 childAt = child.WorldPosition();
    EXPECT_NEAR(childAt.x, 10, 1e-5);
    EXPECT_NEAR(childAt.y, 2, 1e-5);
    EXPECT_NEAR(childAt.z, 1, 1e-5);
    // (0, 3) scaled by 2 and turned by 90 degrees is (-6, 0), added to the child's place.
    const Vector3 leafAt = leaf.WorldPosition();
    EXPECT_NEAR(leafAt.x, 4, 1e-5);
    EXPECT_NEAR(leafAt.y, 2, 1e-5);
    // The z scale is 1 and the turn is about z, so depths simply add up: 1 + 0 + 2.
    EXPECT_NEAR(leafAt.z, 3, 1e-5);
}

TEST_F(GameObjectTest, GetComponentFindsTheFirstOfAType) {
    GameObject& object = world.CreateObject("object");
    auto& first = object.AddComponent<RecordingBehaviour>(log, "first");
    object.AddComponent<RecordingBehaviour>(log, "second");
    EXPECT_EQ(object.GetComponent<RecordingBehaviour>(), &first);
    // A lookup by base class matches derived components too, and still gives the one added first.
    EXPECT_EQ(object.GetComponent<Behaviour>(), &first);
    EXPECT_EQ(object.GetComponent<ClickTarget>(), nullptr);
    EXPECT_EQ(&first.GetGameObject(), &object);
    EXPECT_EQ(&first.GetWorld(), &world);
}

TEST_F(GameObjectTest, AComponentAddedAfterAnAskIsFoundByTheNextOne) {
    GameObject& object = world.CreateObject("object");
    std::vector<RecordingBehaviour*> all;
    // Both kinds of lookup run while there is no component yet. If either kept its empty answer,
    // the components added below would be missed.
    object.GetComponents(all);
    EXPECT_TRUE(all.empty());
    EXPECT_EQ(object.GetComponent<RecordingBehaviour>(), nullptr);
    auto& first = object.AddComponent<RecordingBehaviour>(log, "first");
    EXPECT_EQ(object.GetComponent<RecordingBehaviour>(), &first);
    auto& second = object.AddComponent<RecordingBehaviour>(log, "second");
    object.GetComponents(all);
    EXPECT_EQ(all, (std::vector<RecordingBehaviour*>{&first, &second}));
    EXPECT_EQ(object.GetComponent<RecordingBehaviour>(), &first);
}

TEST_F(GameObjectTest, RefsGoStaleAtDestructionAndNeverReachALaterObjectInTheSameSlot) {
    GameObject& object = world.CreateObject("old");
    auto& behaviour = object.AddComponent<RecordingBehaviour>(log, "old");
    const Ref<GameObject> objectRef = object;
    const Ref<RecordingBehaviour> behaviourRef = behaviour;
    // A ref to a derived type converts to a ref to its base; it reaches the same component and
    // goes stale with it.
    const Ref<Behaviour> baseRef = behaviourRef;
    const ObjectHandle oldHandle = object.Handle();
    EXPECT_EQ(objectRef.Get(), &object);
    EXPECT_EQ(behaviourRef->Enabled(), true);
    EXPECT_EQ(baseRef.Get(), &behaviour);

    world.Destroy(object);
    pump.Step();
    EXPECT_TRUE(objectRef.Gone());
    EXPECT_FALSE(behaviourRef);
    EXPECT_EQ(baseRef.Get(), nullptr);

    // Freed slots are reused; the generation keeps the old handle out.
    GameObject& newcomer = world.CreateObject("new");
    newcomer.AddComponent<RecordingBehaviour>(log, "new");
    const ObjectHandle newHandle = newcomer.Handle();
    // Asserted, not just expected: in another slot the checks below would pass without putting the
    // generation to the test.
    ASSERT_EQ(newHandle.index, oldHandle.index) << "the newcomer should take the freed slot";
    EXPECT_NE(newHandle, oldHandle);
    EXPECT_TRUE(objectRef.Gone());
    EXPECT_TRUE(behaviourRef.Gone());
    // A default ref gives null, while one taken from the live newcomer counts as true.
    EXPECT_FALSE(Ref<GameObject>().Get());
    EXPECT_TRUE(Ref<GameObject>(newcomer));
}

} // namespace
} // namespace engine::testing
