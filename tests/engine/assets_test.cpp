/*
 * Builds a small content folder on disk for each test and runs an AssetSystem over it, then checks
 * separately how JsonFields reads records into structs. A load is asked for with LoadAsync,
 * finishes in a later CompleteDue call, which stands for one frame, and counts as open until its
 * handle is released. Built-ins and dependencies are read at once and open no handle. Failure is
 * reported through null results, handle states and collected errors; the one exception that
 * reaches a test comes from a callback.
 */
#include "engine/asset_load.h"
#include "engine/assets.h"
#include "engine/json_fields.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

class AssetSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps tests apart when they run side by side. The same name can come up
        // again in a later run, so what an earlier one left is removed before anything is written.
        root_ = std::filesystem::temp_directory_path() /
                ("assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        Write("Assets/Model/Monster/Goblin.asset.json", R"({"cost": 3})");
        Write("Resources/InitMonsters.json", R"({"monsterMasters": []})");
        // Ends in the middle of an object, so it is found as a document but cannot be parsed.
        Write("Broken.json", "{");
        Write("notes.txt", "not an asset");
        Write("UI/Frame/Normal.svg", "<svg/>");
        Write("Sounds/Tap.wav", "RIFF");
        // A sibling of the content folder, reached both by a "../" address and through the link
        // below, so that both ways out can be tried.
        std::filesystem::create_directories(root_.parent_path() / (root_.filename().string() + "-outside"));
        Write("../" + root_.filename().string() + "-outside/Secret.json", "{}");
        std::filesystem::create_symlink(root_.parent_path() /
                                            (root_.filename().string() + "-outside/Secret.json"),
                                        root_ / "Linked.json");
    }
    void TearDown() override {
        std::filesystem::remove_all(root_);
        // Removing the root deletes the symbolic link but not what it points to, so the outside
        // folder needs its own removal.
        std::filesystem::remove_all(root_.parent_path() / (root_.filename().string() + "-outside"));
    }
    void Write(const std::string& relative, const std::string& text) {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on file before
        // an AssetSystem reads the folder.
        std::ofstream(path) << text;
    }
    void Pump(AssetSystem& assets, int frames) {
        for (int i = 0; i < frames; ++i) {
            assets.CompleteDue();
        }
    }

    std::filesystem::path root_;
};

TEST_F(AssetSystemTest, CatalogueMapsAddressesAndBuiltInsOnly) {
    AssetSystem assets(root_);
    // An address is the path below the root without its last extension: Goblin.asset.json becomes
    // Goblin.asset. Files under Resources are known by their bare name instead, and only to the
    // built-in calls.
    EXPECT_TRUE(assets.Contains("Assets/Model/Monster/Goblin.asset"));
    EXPECT_TRUE(assets.ContainsBuiltIn("InitMonsters"));
    EXPECT_FALSE(assets.Contains("Resources/InitMonsters"));
    EXPECT_FALSE(assets.Contains("notes.txt"));
    EXPECT_EQ(assets.MediaFile("UI/Frame/Normal"), root_ / "UI/Frame/Normal.svg");
    EXPECT_EQ(assets.MediaFile("Sounds/Tap"), root_ / "Sounds/Tap.wav");
    EXPECT_FALSE(assets.MediaFile("notes"));
    EXPECT_FALSE(assets.Contains("UI/Frame/Normal")) << "a picture is no document";
    EXPECT_FALSE(assets.Contains("Linked")) << "a symbolic link may point outside the content folder";
    EXPECT_FALSE(assets.Contains("../" + root_.filename().string() + "-outside/Secret"));
    ASSERT_NE(assets.LoadBuiltIn("InitMonsters"), nullptr);
    EXPECT_EQ(assets.LoadBuiltIn("Missing"), nullptr);
}

TEST_F(AssetSystemTest, LoadsCompleteOnALaterFrameAfterTheirLatency) {
    AssetSystem assets(root_);
    // With a latency of 3, two pumps leave the load pending and the third completes it and runs
    // the callback.
    assets.SetLatencyFrames("Assets/Model/Monster/Goblin.asset", 3);
    AssetHandle handle = assets.LoadAsync("Assets/Model/Monster/Goblin.asset");
    int callbacks = 0;
    assets.WhenDone(handle, [&] { ++callbacks; });
    Pump(assets, 2);
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(callbacks, 0);
    Pump(assets, 1);
    ASSERT_TRUE(handle.Succeeded());
    EXPECT_EQ(handle.Result()->at("cost"), 3);
    EXPECT_EQ(callbacks, 1);
    handle.Release();
    EXPECT_EQ(assets.OpenHandles(), 0u);
}

TEST_F(AssetSystemTest, FailuresAndReleasesLeaveNoHandleOpen) {
    AssetSystem assets(root_);
    assets.InjectFailure("Assets/Model/Monster/Goblin.asset", true);
    // Four ways to fail: an injected failure, an address not in the catalogue, a document that
    // does not parse, and a path leaving the folder (the two literals join to "../Broken"). Each
    // still yields a handle that finishes on the next frame and tells its waiter, so callers need
    // only one failure path.
    const char* addresses[] = {"Assets/Model/Monster/Goblin.asset", "Assets/Model/Monster/Unknown.asset",
                               "Broken",
                               "../"
                               "Broken"};
    for (const char* address : addresses) {
        AssetHandle handle = assets.LoadAsync(address);
        bool heard = false;
        assets.WhenDone(handle, [&] { heard = true; });
        Pump(assets, 1);
        EXPECT_TRUE(heard) << address;
        EXPECT_TRUE(handle.IsDone()) << address;
        EXPECT_FALSE(handle.Succeeded()) << address;
        EXPECT_EQ(handle.Result(), nullptr) << address;
        handle.Release();
    }
    AssetHandle early = assets.LoadAsync("Assets/Model/Monster/Goblin.asset");
    bool heard = false;
    assets.WhenDone(early, [&] { heard = true; });
    early.Release();
    // The second Release must not count the same load down twice, or the open count at the end
    // would be off.
    early.Release();
    EXPECT_FALSE(heard) << "never inside the call";
    Pump(assets, 1);
    EXPECT_TRUE(heard) << "a waiter of a released load hears of it";
    EXPECT_EQ(assets.OpenHandles(), 0u);
}

// Holds its argument while it waits, as a forgotten task holds what it works on.
Task<> WaitForLoad(std::shared_ptr<int> /*held*/, std::string address) {
    // A coroutine keeps its by-value parameters in its frame, so the unnamed shared pointer lives
    // exactly as long as this wait does.
    AssetHandle handle = co_await LoadAssetAsync(std::move(address));
    handle.Release();
}

// A run that ended with a load in flight once kept the waiting task, and all it held, for ever.
TEST_F(AssetSystemTest, AbandoningTheLoadsInFlightEndsTheirWaitersAndKeepsWhatFinished) {
    AssetSystem assets(root_);
    // LoadAssetAsync is given no asset system and uses the one set here. It must be unset before
    // the local system goes out of scope, or later code would be left with a dangling pointer.
    SetAssets(&assets);
    AssetHandle finished = assets.LoadAsync("Assets/Model/Monster/Goblin.asset");
    Pump(assets, 1);
    auto held = std::make_shared<int>(7);
    const std::weak_ptr<int> watch = held;
    // The pointer is moved in and the task forgotten, which leaves the coroutine as the only
    // owner; the weak pointer therefore expires exactly when the coroutine ends.
    WaitForLoad(std::move(held), "Assets/Model/Monster/Goblin.asset").Forget();
    bool heard = false;
    assets.WhenDone(assets.LoadAsync("Assets/Model/Monster/Goblin.asset"), [&] { heard = true; });
    ASSERT_FALSE(watch.expired());

    assets.AbandonLoads();
    EXPECT_TRUE(watch.expired()) << "the waiting task ended and let go of what it held";
    Pump(assets, 2);
    EXPECT_FALSE(heard) << "an abandoned load answers nothing";
    EXPECT_TRUE(finished.Succeeded());
    // Only the load that finished beforehand is still open. Both loads in flight were closed by
    // the abandoning, though nobody released their handles.
    EXPECT_EQ(assets.OpenHandles(), 1u);
    finished.Release();
    SetAssets(nullptr);
}

TEST_F(AssetSystemTest, AFailingCallbackDoesNotCostTheOthersOfTheFrame) {
    AssetSystem assets(root_);
    AssetHandle first = assets.LoadAsync("Assets/Model/Monster/Goblin.asset");
    AssetHandle second = assets.LoadAsync("Assets/Model/Monster/Goblin.asset");
    bool secondHeard = false;
    assets.WhenDone(first, [] { throw std::runtime_error("broken continuation"); });
    assets.WhenDone(second, [&] { secondHeard = true; });
    // Both loads are due in the same call. The exception reaches the caller only after the second
    // callback has run, so one broken waiter cannot starve the rest.
    EXPECT_THROW(assets.CompleteDue(), std::runtime_error);
    EXPECT_TRUE(secondHeard);
    first.Release();
    second.Release();
}

TEST_F(AssetSystemTest, DependenciesReadAtOnceFromTheCatalogueOnly) {
    AssetSystem assets(root_);
    ASSERT_NE(assets.LoadDependency("Assets/Model/Monster/Goblin.asset"), nullptr);
    EXPECT_EQ(assets.LoadDependency("Resources/InitMonsters"), nullptr);
    // Malformed text gives null here too, just as an address outside the catalogue does.
    EXPECT_EQ(assets.LoadDependency("Broken"), nullptr);
    EXPECT_EQ(assets.OpenHandles(), 0u);
}

TEST_F(AssetSystemTest, UnloadUnusedDropsOnlyDocumentsNoLoadHolds) {
    AssetSystem assets(root_);
    AssetHandle handle = assets.LoadAsync("Assets/Model/Monster/Goblin.asset");
    Pump(assets, 1);
    assets.LoadBuiltIn("InitMonsters");
    EXPECT_EQ(assets.CachedDocuments(), 2u);
    // The count goes 2, 1, 0: the built-in has no handle and goes first, while the goblin's
    // document stays until its handle is released.
    assets.UnloadUnused();
    EXPECT_EQ(assets.CachedDocuments(), 1u);
    handle.Release();
    assets.UnloadUnused();
    EXPECT_EQ(assets.CachedDocuments(), 0u);
}

struct Growth {
    int attack = 1;
    // Having ReadFields is what lets a struct be passed to Field as a nested record, as
    // SampleMaster does with growth.
    void ReadFields(JsonFields& fields) { fields.Field("attack", attack); }
};

struct SampleMaster {
    int cost = 5;
    float range = 1.5f;
    bool flying = false;
    std::string name = "default";
    std::vector<std::string> summons;
    Growth growth;
    // The member initialisers are the defaults, since a field that is missing or of the wrong type
    // leaves its member as it was. Errors are collected in the order of reading, which is why cost
    // comes first in the list.
    void ReadFields(JsonFields& fields) {
        fields.Field("cost", cost)
            .Field("range", range)
            .Field("flying", flying)
            .Field("name", name)
            .Field("summons", summons)
            .Field("growth", growth);
    }
};

TEST(JsonFieldsTest, KeepsDefaultsForMissingFieldsAndReportsWrongTypes) {
    SampleMaster master;
    const auto good = nlohmann::json::parse(R"({"cost": 7, "flying": true, "growth": {"attack": 4}})");
    JsonFields fields(good, "Sample");
    master.ReadFields(fields);
    EXPECT_TRUE(fields.Ok());
    EXPECT_EQ(master.cost, 7);
    EXPECT_EQ(master.range, 1.5f);
    EXPECT_TRUE(master.flying);
    EXPECT_EQ(master.name, "default");
    EXPECT_EQ(master.growth.attack, 4);

    SampleMaster wrong;
    // Four errors: cost is text, summons has one number in it, growth.attack has a fraction and
    // name is a number. A whole number is accepted for the float range, and a list with one bad
    // element is refused as a whole.
    const auto badRecord = nlohmann::json::parse(
        R"({"cost": "7", "range": 2, "summons": ["a", 3], "growth": {"attack": 1.5}, "name": 99999999999})");
    JsonFields bad(badRecord, "Sample");
    wrong.ReadFields(bad);
    EXPECT_FALSE(bad.Ok());
    EXPECT_EQ(wrong.cost, 5);
    EXPECT_EQ(wrong.range, 2.0f);
    EXPECT_TRUE(wrong.summons.empty());
    EXPECT_EQ(wrong.growth.attack, 1);
    ASSERT_EQ(bad.Errors().size(), 4u);
    EXPECT_EQ(bad.Errors()[0], "Sample.cost: wrong type");

    int big = 0;
    // 4294967296 is 2^32, which cut down to 32 bits would be 0, the value already in the variable.
    // Only the reported error tells a refusal from a silent wrap.
    const auto tooBig = nlohmann::json::parse(R"({"n": 4294967296})");
    JsonFields range(tooBig, "Range");
    range.Field("n", big);
    EXPECT_FALSE(range.Ok());
    EXPECT_EQ(big, 0);

    const auto list = nlohmann::json::parse("[1]");
    // A list at the top is reported by the constructor, before any field is read.
    JsonFields notRecord(list, "List");
    EXPECT_FALSE(notRecord.Ok());
}

} // namespace
} // namespace engine
