/*
 * Follows a model through its two lifecycles: binding a shared master asset that is counted in a
 * pool, and saving to or deleting from disk. SetMaster returns a task that Finish drives by
 * completing asset loads, and errors surface when Get is called on it. Bound models give up their
 * share through DestroyAddressableAssets, and the open handle count shows whether the asset was
 * let go. The pool is static, so the tests count on a fresh run each time.
 */
#include "state/masters/resource_master.h"
#include "state/models/model.h"
#include "state/persist/file_utils.h"
#include "state/persist/storage_manager.h"
#include "tests/support/captured_log.h"
#include "tests/support/fresh_run.h"
#include "tests/support/temp_content_folder.h"
#include "tests/support/temp_data_folder.h"

#include <gtest/gtest.h>

namespace {

struct CardMaster : IResourceMaster {
    static constexpr std::string_view ClassName = "CardMaster";
    // The default differs from the 2 and 5 in the assets, so a cost that was not read would show.
    int cost = 3;
    void ReadFields(engine::JsonFields& fields) override { fields.Field("cost", cost); }
};

class Card : public PersistedModel<Card> {
public:
    static constexpr std::string_view ClassName = "Card";
    std::int32_t level = 1;

    // Base fields come before the card's own. The level is passed without a name, unlike the
    // fields of ReadFields.
    template <class Self, class Io> static void Persist(Self& self, Io& io) {
        PersistBase(self, io);
        io.Field(self.level);
    }
    // Dereferences assetName, so the name has to be set before this runs.
    engine::Task<std::shared_ptr<IResourceMaster>> MasterLoad() override {
        co_return co_await ResourceMaster::Create<CardMaster>(*assetName);
    }
};

class ModelTest : public ::testing::Test {
protected:
    // Goblin and Orc are valid, while Broken has text where a number belongs. The data path points
    // into the temporary folder, so saved cards end up there.
    void SetUp() override {
        content_.Write("Assets/Model/Card/Goblin.asset", R"({"cost": 2})");
        content_.Write("Assets/Model/Card/Orc.asset", R"({"cost": 5})");
        content_.Write("Assets/Model/Card/Broken.asset", R"({"cost": "five"})");
        FileUtils::persistentDataPath = folder_.Data().string();
    }
    // Runs the task's loads to their end.
    template <class T> void Finish(engine::Task<T>& task) {
        // The limit of ten rounds turns a load that never ends into a failure instead of a hang.
        // The assertion below leaves this helper, not the calling test.
        for (int frame = 0; frame < 10 && !task.IsDone(); ++frame) {
            content_.Assets().CompleteDue();
        }
        ASSERT_TRUE(task.IsDone());
    }

    // Members are destroyed in reverse order, so run_ goes first, while the folders and the log
    // still exist.
    support::TempDataFolder folder_;
    support::TempContentFolder content_;
    support::CapturedLog log_;
    support::FreshRun run_;
};

TEST_F(ModelTest, ModelsOfOneMasterShareOnePoolEntryReleasedWithTheLast) {
    Card first;
    Card second;
    auto a = first.SetMaster("Goblin");
    Finish(a);
    auto b = second.SetMaster("Goblin");
    Finish(b);
    ASSERT_EQ(Model::PooLResourceMasters.size(), 1u);
    const auto master = Model::PooLResourceMasters.front();
    EXPECT_EQ(master->retainCounter, 2);
    EXPECT_EQ(master->name, "Goblin");
    EXPECT_EQ(std::static_pointer_cast<CardMaster>(first.Master())->cost, 2);
    EXPECT_EQ(first.assetName, "Assets/Model/Card/Goblin.asset");

    // The count drops from 2 to 1 and the asset stays open for the second card, whose release then
    // empties the pool and closes the handle.
    first.DestroyAddressableAssets();
    EXPECT_EQ(master->retainCounter, 1);
    EXPECT_EQ(content_.Assets().OpenHandles(), 1u);
    second.DestroyAddressableAssets();
    EXPECT_TRUE(Model::PooLResourceMasters.empty());
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);
}

TEST_F(ModelTest, AMasterBoundAtHandIsNeitherCountedNorReleasedByTheModel) {
    auto task = ResourceMaster::Create<CardMaster>("Assets/Model/Card/Orc.asset");
    Finish(task);
    std::shared_ptr<CardMaster> master = task.Get();
    Card card;
    // Binds a master that is already loaded, bypassing the pool and its count. Whoever loaded it
    // has to release it, as the last lines do.
    card.SetMasterNoSync(master);
    EXPECT_EQ(card.assetName, "Assets/Model/Card/Orc.asset");
    card.DestroyAddressableAssets();
    EXPECT_EQ(master->retainCounter, 0) << "never below 0";
    EXPECT_EQ(content_.Assets().OpenHandles(), 1u) << "the handle stays with whoever loaded it";
    master->DestroyAddressableAssets();
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);
}

TEST_F(ModelTest, AFailedOrMalformedMasterEntersNoPoolAndLeavesNoHandle) {
    for (const char* key : {"Missing", "Broken"}) {
        Card card;
        // Starting the binding does not throw for a missing or malformed asset; the error is kept
        // in the task until Get.
        auto task = card.SetMaster(key);
        Finish(task);
        EXPECT_THROW(task.Get(), std::runtime_error) << key;
        EXPECT_EQ(card.Master(), nullptr);
    }
    EXPECT_TRUE(log_.Contains("CardMaster unreadable: Assets/Model/Card/Broken.asset.cost: wrong type"));
    Card next;
    auto task = next.SetMaster("Orc");
    Finish(task);
    EXPECT_NE(next.Master(), nullptr) << "a failure does not stop the next binding";
    EXPECT_EQ(Model::PooLResourceMasters.size(), 1u);
    next.DestroyAddressableAssets();
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);
}

TEST_F(ModelTest, BindingsStartedInOneFrameShareOneLoadAndOnePoolEntry) {
    Card first;
    Card second;
    Card third;
    // All three bindings start before any load is completed, so the second and third find one in
    // progress. The pool entry must still count three users, or the asset would be released too
    // early.
    auto a = first.SetMaster("Goblin");
    auto b = second.SetMaster("Goblin");
    auto c = third.SetMaster("Goblin");
    EXPECT_EQ(content_.Assets().OpenHandles(), 1u) << "the later bindings join the load under way";
    Finish(a);
    Finish(b);
    Finish(c);
    ASSERT_EQ(Model::PooLResourceMasters.size(), 1u);
    EXPECT_EQ(first.Master(), second.Master());
    EXPECT_EQ(third.Master(), first.Master());
    EXPECT_EQ(first.Master()->retainCounter, 3);

    first.DestroyAddressableAssets();
    second.DestroyAddressableAssets();
    EXPECT_EQ(content_.Assets().OpenHandles(), 1u);
    third.DestroyAddressableAssets();
    EXPECT_TRUE(Model::PooLResourceMasters.empty());
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);
}

TEST_F(ModelTest, ASharedLoadThatFailsFailsEveryBindingAndTheNextAskLoadsAgain) {
    content_.Assets().InjectFailure("Assets/Model/Card/Goblin.asset", true);
    Card first;
    Card second;
    auto a = first.SetMaster("Goblin");
    auto b = second.SetMaster("Goblin");
    Finish(a);
    Finish(b);
    EXPECT_THROW(a.Get(), std::runtime_error);
    EXPECT_THROW(b.Get(), std::runtime_error);
    EXPECT_TRUE(Model::PooLResourceMasters.empty());

    // The failed load must not be remembered: with the failure lifted, the same card binds on its
    // next try.
    content_.Assets().InjectFailure("Assets/Model/Card/Goblin.asset", false);
    auto again = first.SetMaster("Goblin");
    Finish(again);
    EXPECT_NE(first.Master(), nullptr);
    first.DestroyAddressableAssets();
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);
}

TEST_F(ModelTest, ALoadThatOutlivesItsRunEntersNoPoolOfTheNext) {
    Card card;
    auto binding = card.SetMaster("Goblin");
    // The reset falls between the start of the load and its completion. The late result has to be
    // rejected and its handle closed, or it would enter the pool of the new run.
    engine::ResetRunStatics();
    Finish(binding);
    EXPECT_THROW(binding.Get(), std::runtime_error);
    EXPECT_TRUE(Model::PooLResourceMasters.empty());
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);
}

TEST_F(ModelTest, SavingMakesTheIdFirstAndAFailedWriteLeavesTheModelDirty) {
    Card card;
    EXPECT_FALSE(card.FileNameId());
    EXPECT_EQ(card.fileName(), "");
    Storage::StorageManager store;
    ASSERT_TRUE(card.Save(&store));
    EXPECT_FALSE(card.IsSave());
    const std::string id = card.GetId();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(card.GetId(), id);
    EXPECT_TRUE(std::filesystem::exists(folder_.Data() / "Card" / (id + ".data")));
    EXPECT_TRUE(std::filesystem::exists(folder_.Data() / "Card" / (id + ".data.dup")));

    card.level = 7;
    // Without a store this writes nothing and marks the card dirty; the call with a store does the
    // writing.
    card.Save();
    // Fails the step that replaces the old file, so level 7 does not reach the disk and the file
    // with level 1 survives.
    FileUtils::SetReplaceHook([](const std::filesystem::path&) { throw std::runtime_error("disk full"); });
    EXPECT_FALSE(card.Save(&store));
    // The hook is not part of the fixture, so it is removed before anything else is written.
    FileUtils::SetReplaceHook({});
    EXPECT_TRUE(card.IsSave()) << "written again at the next save";

    // The load returns a separate object, leaving the card in memory at level 7.
    auto loaded = store.Load(&card);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(dynamic_cast<Card&>(*loaded).level, 1) << "the previous file is intact";
    EXPECT_EQ(dynamic_cast<Card&>(*loaded).createdAt, card.createdAt);
}

TEST_F(ModelTest, ADestroyedModelLosesItsFilesAtTheNextFlush) {
    Card card;
    Storage::StorageManager store;
    ASSERT_TRUE(card.Flush(&store));
    card.Destroy();
    // Deleting also counts as a successful flush. The id stays readable after Destroy, which lets
    // the paths be built below.
    EXPECT_TRUE(card.Flush(&store));
    EXPECT_FALSE(std::filesystem::exists(folder_.Data() / "Card" / (card.GetId() + ".data")));
    EXPECT_FALSE(std::filesystem::exists(folder_.Data() / "Card" / (card.GetId() + ".data.dup")));
}

} // namespace
