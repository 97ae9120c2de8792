/*
 * Exercises scene loading together with a singleton that is kept across scenes. Two registered
 * scenes each build a recording panel and a Driver, and everything that happens to them is
 * appended to one log owned by the fixture. A test asks for a load, steps the pump so that the
 * load takes place, then takes the log and compares it with the exact order of callbacks. Since
 * taking the log empties it, each comparison covers only what happened since the previous one.
 */
#include "engine/singleton.h"
#include "engine/world.h"
#include "tests/engine/recording_behaviour.h"
#include "tests/support/frame_pump.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// AwakeInstance and OnDestroyInstance are logged only for the copy that became the instance; a
// surplus copy leaves no entry at all. The log is held by reference, so it must outlive each world
// a Driver is added to.
class Driver final : public Singleton<Driver> {
public:
    explicit Driver(std::vector<std::string>& log) : log_(log) {}
    int frames = 0;

protected:
    void AwakeInstance() override {
        log_.push_back("AwakeInstance");
        GetWorld().DontDestroyOnLoad(GetGameObject());
    }
    void OnDestroyInstance() override { log_.push_back("OnDestroyInstance"); }
    void Start() override { log_.push_back("Start"); }
    void Update() override { ++frames; }

private:
    std::vector<std::string>& log_;
};

class SceneTest : public ::testing::Test {
protected:
    // The builders capture the fixture and run later, when a scene is loaded. The world reference
    // is already bound here because members are initialised before the constructor's body.
    SceneTest() {
        world.Scenes().Register("First", [this](World& built) {
            built.CreateObject("FirstPanel").AddComponent<RecordingBehaviour>(log, "FirstPanel");
            built.CreateObject("Driver").AddComponent<Driver>(log);
        });
        world.Scenes().Register("Second", [this](World& built) {
            built.CreateObject("SecondPanel").AddComponent<RecordingBehaviour>(log, "SecondPanel");
            built.CreateObject("Driver").AddComponent<Driver>(log);
        });
    }
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    // Before the pump: the behaviours write to it while the world is torn down.
    std::vector<std::string> log;
    support::FramePump pump;
    // Bound to the pump's world, so it has to stay declared after the pump.
    World& world = pump.GetWorld();
};

TEST_F(SceneTest, ALoadWaitsForTheEndOfTheFrameThenBuildsTheSceneAndTellsItsName) {
    std::vector<std::string> loaded;
    Lifetime listener;
    world.SubscribeSceneLoaded(listener.View(), [&](const std::string& name) { loaded.push_back(name); });
    EXPECT_EQ(world.ActiveSceneName(), "");

    EXPECT_TRUE(world.LoadScene("First"));
    // A true result only means the load was accepted: nothing is built until the step.
    EXPECT_EQ(world.Find("FirstPanel"), nullptr);
    pump.Step();
    EXPECT_EQ(world.ActiveSceneName(), "First");
    EXPECT_THAT(loaded, ElementsAre("First"));
    EXPECT_THAT(TakeLog(), ElementsAre("FirstPanel.Awake", "AwakeInstance"));
    // The scene was built at the end of the previous frame, so Start and the first Update come
    // only in this one.
    pump.Step();
    EXPECT_THAT(TakeLog(),
                ElementsAre("FirstPanel.Start", "Start", "FirstPanel.Update", "FirstPanel.LateUpdate"));

    listener.End();
    world.LoadScene("Second");
    pump.Step();
    EXPECT_THAT(loaded, ElementsAre("First")) << "an ended listener hears nothing";
}

TEST_F(SceneTest, TheKeptDriverSurvivesAndItsSecondCopyDestroysItself) {
    world.LoadScene("First");
    pump.Step(3);
    Driver* driver = Driver::Instance();
    ASSERT_NE(driver, nullptr);
    const int framesBefore = driver->frames;
    // The child is never marked as kept itself: it survives because its parent is. It is also the
    // third object in the count below, beside the driver's object and SecondPanel.
    GameObject& keptChild = world.CreateObject("KeptChild", &driver->GetGameObject());
    TakeLog();

    world.LoadScene("Second");
    pump.Step();
    // The old scene's objects went with OnDestroy; the second driver got Awake and went too.
    EXPECT_THAT(TakeLog(), ElementsAre("FirstPanel.Update", "FirstPanel.LateUpdate", "FirstPanel.OnDestroy",
                                       "SecondPanel.Awake"));
    EXPECT_EQ(world.Find("FirstPanel"), nullptr);
    EXPECT_EQ(Driver::Instance(), driver);
    EXPECT_EQ(world.Find("KeptChild"), &keptChild);

    pump.Step();
    EXPECT_THAT(TakeLog(), ElementsAre("SecondPanel.Start", "SecondPanel.Update", "SecondPanel.LateUpdate"))
        << "the second copy neither starts nor updates";
    // Both steps count: the old scene still gets its Update in the frame that ends with the load,
    // and the survivor updates again in the next.
    EXPECT_EQ(driver->frames, framesBefore + 2);
    // Only the survivor and the new scene's panel remain, the survivor first in creation order.
    EXPECT_EQ(world.ObjectCount(), 3u);
    EXPECT_EQ(world.Find("Driver"), &driver->GetGameObject());
}

TEST_F(SceneTest, LookupsSeeTheKeptObjectsFirstThenTheNewSceneInCreationOrder) {
    world.Scenes().Register("Battle", [](World& built) {
        built.CreateObject("Castle").SetTag("Target");
        built.CreateObject("Unit").SetTag("Target");
    });
    // Shares its name with an object of the coming scene, so finding it by name afterwards shows
    // that the kept object is looked up first.
    GameObject& kept = world.CreateObject("Castle");
    kept.SetTag("Target");
    world.DontDestroyOnLoad(kept);
    world.CreateObject("Dropped").SetTag("Target");

    world.LoadScene("Battle");
    pump.Step();
    EXPECT_EQ(world.Find("Dropped"), nullptr);
    EXPECT_EQ(world.Find("Castle"), &kept);
    const std::vector<GameObject*> targets = world.FindAllWithTag("Target");
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_EQ(targets[0], &kept);
    EXPECT_EQ(targets[1]->Name(), "Castle");
    EXPECT_EQ(targets[2]->Name(), "Unit");
}

TEST_F(SceneTest, DestroyingTheInstanceClearsItForTheNextCopy) {
    world.LoadScene("First");
    pump.Step();
    ASSERT_NE(Driver::Instance(), nullptr);
    world.Destroy(Driver::Instance()->GetGameObject());
    pump.Step();
    EXPECT_EQ(Driver::Instance(), nullptr);
    // Contains is enough here, as the log also holds the entries of the load, which were not
    // taken.
    EXPECT_THAT(TakeLog(), ::testing::Contains("OnDestroyInstance"));

    world.LoadScene("Second");
    pump.Step();
    ASSERT_NE(Driver::Instance(), nullptr);
    EXPECT_EQ(world.Find("Driver"), &Driver::Instance()->GetGameObject());
}

TEST_F(SceneTest, AnUnknownSceneIsALoggedErrorThatChangesNothing) {
    world.LoadScene("First");
    pump.Step();
    TakeLog();

    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(world.LoadScene("Missing"));
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("\"Missing\""));
    // The step would carry out a load that had been queued despite the error. It is also the first
    // full frame of the first scene, hence the Start entries.
    pump.Step();
    EXPECT_EQ(world.ActiveSceneName(), "First");
    EXPECT_NE(world.Find("FirstPanel"), nullptr);
    EXPECT_THAT(TakeLog(),
                ElementsAre("FirstPanel.Start", "Start", "FirstPanel.Update", "FirstPanel.LateUpdate"));
}

TEST_F(SceneTest, TheWorldsEndLetsTheSingletonGo) {
    {
        // The inner scope ends this second world while the fixture's log is still alive. No step
        // is taken, so the log shows neither Start nor an update, and the instance must already be
        // set when AddComponent returns.
        support::FramePump local;
        local.GetWorld().CreateObject("Driver").AddComponent<Driver>(log);
        EXPECT_NE(Driver::Instance(), nullptr);
    }
    EXPECT_EQ(Driver::Instance(), nullptr);
    EXPECT_THAT(TakeLog(), ElementsAre("AwakeInstance", "OnDestroyInstance"));
}

} // namespace
} // namespace engine::testing
