/*
 * Sends a saved game from one installation to another through a shared backend, once over the
 * embedded harness and once over the remote one. The fixture writes the first player's save; the
 * tests upload it with Send, fetch it by the returned code with Receive, and compare the data
 * folders byte for byte or model by model. Which folder counts as the save is global state, so a
 * test has to call Use before a step that should work on the other installation's folder.
 */
#include "engine/clock.h"
#include "online/backup/backup.h"
#include "online/backup/save_archive.h"
#include "online/client/remote_api.h"
#include "platform/zip_archive.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/persist/binary_date_time.h"
#include "state/persist/file_utils.h"
#include "state/persist/payload_writer.h"
#include "state/persist/save_swap.h"
#include "state/persist/storage_manager.h"
#include "state/startup/data_center.h"
#include "tests/support/backend/backend_harness.h"
#include "tests/support/backend/completion.h"
#include "tests/support/fresh_run.h"
#include "tests/support/temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>

namespace {

namespace fs = std::filesystem;
using support::Completion;

// The backup with no dialogs of its own: the settings rows are not under test here.
class TestBackup final : public online::Backup {
public:
    using Backup::Backup;
    void ShowUploadDialog() override {}
    void ShowRestoreDialog() override {}
};

// Every file below a data folder with its bytes, by path relative to it.
using Tree = std::map<std::string, std::string>;

// Only regular files are recorded, so an empty folder left behind does not show up in a
// comparison. Keys are relative to the folder, which lets trees from two different places be
// compared directly.
Tree Files(const fs::path& folder) {
    Tree tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            // The default-made second iterator marks the end of the stream, so an empty file still
            // gets its key, with an empty string.
            tree[entry.path().lexically_relative(folder).string()] = {std::istreambuf_iterator<char>(in), {}};
        }
    }
    return tree;
}

using HarnessFactory = std::unique_ptr<support::BackendHarness> (*)();

// Two installations, each with its data folder and its client of one backend; the first has a
// saved game: the root, a deck and three monsters, one present only as its copy and one whose file
// is damaged while its copy is whole.
class BackupTest : public testing::TestWithParam<HarnessFactory> {
protected:
    // The harness comes first because both clients are made from it, and Use comes before the
    // first ForceSave because that decides where the files land.
    void SetUp() override {
        harness_ = GetParam()();
        first_ = SignedIn();
        second_ = SignedIn();
        Use(firstData_);
        auto root = std::make_shared<GameData>();
        root->userId = "user-first";
        root->AddGold(1234, true);
        root->SetFileName(std::string(GameData::FileId));
        ASSERT_TRUE(root->ForceSave(nullptr));
        Deck deck;
        deck.monsterIds = {"m1", "m2", "m3"};
        deck.SetFileName("d1");
        ASSERT_TRUE(deck.ForceSave(nullptr));
        // m1, m2 and m3 get levels 7, 14 and 21, so no two monsters are saved with the same level.
        for (int level = 1; level <= 3; ++level) {
            Monster monster;
            monster.level = level * 7;
            monster.SetFileName("m" + std::to_string(level));
            ASSERT_TRUE(monster.ForceSave(nullptr));
        }
        // The loss and the damage are made by hand after the saves, since ForceSave writes the
        // file and its .dup copy together.
        fs::remove(firstData_ / "Monster" / "m3.data");
        std::ofstream(firstData_ / "Monster" / "m2.data", std::ios::binary) << "damaged";
        DataCenter::data = root;
    }
    // Also runs when SetUp stopped at a failed assertion; resetting a client that was never made
    // does nothing. The clients go before the dispatcher is cleared, so whatever they queued up to
    // then is dropped with the rest.
    void TearDown() override {
        first_.reset();
        second_.reset();
        engine::MainThreadDispatcher::Instance().Clear();
        fs::remove_all(firstData_);
        fs::remove_all(secondData_);
    }

    // Returns only after the sign-in has been answered. The check is an EXPECT because an ASSERT
    // cannot be used in a function that returns a value, so a failed sign-in is recorded and the
    // test goes on.
    std::unique_ptr<online::BackendClient> SignedIn() {
        auto client = harness_->NewClient();
        Completion<backend::Result<backend::Credentials>> done;
        client->SignIn(harness_->Key(), {}, done.Callback());
        EXPECT_TRUE(done.Wait().Ok());
        return client;
    }
    // Both installations live in one process, so only the folder chosen last is the current one.
    static void Use(const fs::path& data) { FileUtils::persistentDataPath = data.string(); }

    // A wait that ends before the task is done is recorded as a failure, and Get is called all the
    // same.
    template <class T> static T Finish(engine::Task<T> task) {
        EXPECT_TRUE(support::PumpUntil([&] { return task.IsDone(); }));
        return task.Get();
    }
    // Works on the folder chosen last by Use. The backup object is local, so it has to live until
    // Finish has waited for the task it started.
    std::optional<std::string> Upload(online::BackendClient& client) {
        TestBackup backup(client);
        return Finish(backup.Send(engine::UtcNow()));
    }
    bool Restore(online::BackendClient& client, const std::string& code) {
        TestBackup backup(client);
        return Finish(backup.Receive(code));
    }
    // The decoded payload of every model file, so two folders compare model for model.
    static std::map<std::string, std::vector<std::uint8_t>> Models(const fs::path& data) {
        // The folder stays switched after the call; a caller that goes on with another save has to
        // call Use again.
        Use(data);
        std::map<std::string, std::vector<std::uint8_t>> models;
        Storage::StorageManager storage;
        const auto read = [&](auto model, const std::string& folder) {
            for (const std::string& name : FileUtils::GetSaveDirectoryFiles("/" + folder + "/")) {
                // The stem drops the extension: "m1.data" becomes "m1", the name SetUp saved the
                // monster under.
                model.SetFileName(fs::path(name).stem().string());
                const auto loaded = storage.Load(&model);
                // A file that cannot be loaded fails the test and gets no entry in the map.
                EXPECT_NE(loaded, nullptr) << folder << "/" << name;
                if (loaded != nullptr) {
                    Storage::PayloadWriter writer(loaded->type());
                    loaded->WritePayload(writer);
                    models[folder + "/" + name] = writer.Bytes();
                }
            }
        };
        read(GameData(), "GameData");
        read(Deck(), "Deck");
        read(Monster(), "Monster");
        return models;
    }
    // Registers a code for the first player and stores the archive under it, as a hostile
    // uploader could.
    void StoreArchive(const std::string& code, const std::vector<platform::ZipEntry>& entries) {
        // A failed ASSERT in here ends only this helper, and the calling test carries on.
        const fs::path archive = support::MakeTempFolder("castle-cards-hostile-") / "a.zip";
        ASSERT_EQ(platform::WriteZip(archive, entries), std::nullopt);
        Completion<backend::Status> written;
        first_->Write("Backup/" + first_->NewPushKey(),
                      backend::BackupRecord{"user-first", code, BinaryDateTime::ToBinary(engine::UtcNow())}
                          .ToJson()
                          .dump(),
                      written.Callback());
        ASSERT_TRUE(written.Wait().Ok());
        Completion<backend::Status> put;
        first_->PutFile("Backup/" + code + ".zip", archive, put.Callback());
        ASSERT_TRUE(put.Wait().Ok());
        // The archive may be deleted only now, after the wait for PutFile has shown that the
        // transfer is over.
        fs::remove_all(archive.parent_path());
    }
    // Leaves the first folder selected. std::get throws if Pack gave back anything other than
    // entries.
    std::vector<platform::ZipEntry> SavedEntries() {
        Use(firstData_);
        auto packed = online::SaveArchive::Pack();
        return std::get<std::vector<platform::ZipEntry>>(packed);
    }

    support::FreshRun run_;
    // Declared before the clients, so it is destroyed after them even if TearDown did not reset
    // them.
    std::unique_ptr<support::BackendHarness> harness_;
    std::unique_ptr<online::BackendClient> first_;
    std::unique_ptr<online::BackendClient> second_;
    fs::path firstData_ = support::MakeTempFolder("castle-cards-first-");
    fs::path secondData_ = support::MakeTempFolder("castle-cards-second-");
};

// Follows one code through its whole life: upload, restore into an empty folder, then a second
// restore that must fail.
TEST_P(BackupTest, ASavedGameComesBackWholeInAFreshDataFolderAndItsCodeWorksOnce) {
    const Tree before = Files(firstData_);
    const std::optional<std::string> code = Upload(*first_);
    ASSERT_TRUE(code);
    EXPECT_EQ(code->size(), 6u);
    EXPECT_EQ(Files(firstData_), before) << "the upload leaves the save as it was";

    Use(secondData_);
    // This file is not part of the save, so the restore has to leave it alone.
    std::ofstream(secondData_ / "prefs.json") << "kept";
    ASSERT_TRUE(Restore(*second_, *code));
    EXPECT_TRUE(fs::exists(secondData_ / "Monster" / "m3.data")) << "the copy-only model comes back";
    EXPECT_EQ(Files(secondData_)["Monster/m2.data"], Files(firstData_)["Monster/m2.data.dup"])
        << "the whole copy";
    // Compared by payload because the folders differ on disk: the first still has a damaged
    // m2.data and no m3.data. Each Models call selects its own folder, so the order in which the
    // arguments are evaluated does not matter.
    EXPECT_EQ(Models(secondData_), Models(firstData_));
    EXPECT_EQ(Files(secondData_).count("prefs.json"), 1u);
    EXPECT_FALSE(fs::exists(secondData_ / "Backup.zip"));
    EXPECT_FALSE(fs::exists(secondData_ / "Backup"));

    // A new client and an empty folder rule out leftovers of the earlier restore as the cause of
    // the refusal.
    auto third = SignedIn();
    const fs::path thirdData = support::MakeTempFolder("castle-cards-third-");
    Use(thirdData);
    EXPECT_FALSE(Restore(*third, *code)) << "a code is used up by its restore";
    EXPECT_TRUE(Files(thirdData).empty());
    fs::remove_all(thirdData);
}

TEST_P(BackupTest, ANewUploadRetiresThePlayersEarlierCode) {
    const std::optional<std::string> first = Upload(*first_);
    const std::optional<std::string> second = Upload(*first_);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    Use(secondData_);
    // The old code is tried first, so its refusal cannot come from the new code having been used
    // already.
    EXPECT_FALSE(Restore(*second_, *first));
    EXPECT_TRUE(Restore(*second_, *second));
}

// Receive must return a finished task without any pumping, which shows that it did not wait for an
// answer. The samples cover wrong lengths (5 and 7 characters), six-character codes with a slash,
// dot or space, and a full-width letter that makes six characters take eight bytes in UTF-8.
TEST_P(BackupTest, AMalformedCodeIsRefusedBeforeAnyRequest) {
    TestBackup backup(*second_);
    Use(secondData_);
    for (const std::string code :
         {"", "abc12", "abc1234", "../../", "ab/cd1", "abc de", "ab%2e.1", "ａbc123"}) {
        engine::Task<bool> restore = backup.Receive(code);
        ASSERT_TRUE(restore.IsDone()) << code;
        EXPECT_FALSE(restore.Get()) << code;
    }
}

TEST_P(BackupTest, HostileArchivesAreRefusedAndTheSaveStaysAsItWas) {
    std::vector<platform::ZipEntry> saved = SavedEntries();
    // Each case starts from a complete, valid save and changes one thing, so a refusal can be
    // traced to that change.
    const auto with = [&](platform::ZipEntry extra) {
        auto entries = saved;
        entries.push_back(std::move(extra));
        return entries;
    };
    const auto without = [&](std::string_view name) {
        auto entries = saved;
        std::erase_if(entries, [&](const platform::ZipEntry& entry) { return entry.name == name; });
        return entries;
    };
    auto damagedRoot = saved;
    for (auto& entry : damagedRoot) {
        if (entry.name == online::SaveArchive::RootEntry) {
            // XOR with a non-zero value is certain to change the byte, while the size of the entry
            // stays the same.
            entry.bytes[entry.bytes.size() / 2] ^= 0x55;
        }
    }
    // The codes have the six characters of a real one, so the refusal has to come from the
    // archive. Weap03 and Name04 carry the bytes of a genuine entry, which leaves only their
    // folder or file name to object to. Bomb08 holds 20 << 20 = 20,971,520 zero bytes.
    const std::vector<std::pair<std::string, std::vector<platform::ZipEntry>>> cases{
        {"Trav01", with({"../x.data", {1, 2}})},
        {"Abso02", with({"/tmp/x.data", {1, 2}})},
        {"Weap03", with({"Weapon/w.data", saved.front().bytes})},
        {"Name04", with({"Monster/evil name.data", saved.front().bytes})},
        {"Junk05", with({"Monster/junk.data", {1, 2, 3}})},
        {"Root06", without(online::SaveArchive::RootEntry)},
        {"Dama07", damagedRoot},
        {"Bomb08", with({"Monster/bomb.data", std::vector<std::uint8_t>(20 << 20, 0)})},
    };
    // Needed because SavedEntries left the first player's folder selected.
    Use(secondData_);
    std::ofstream(secondData_ / "prefs.json") << "kept";
    fs::create_directories(secondData_ / "Deck");
    // An existing deck makes a restore visible that clears or overwrites files before it refuses
    // the archive.
    std::ofstream(secondData_ / "Deck" / "mine.data") << "the second player's deck";
    const Tree before = Files(secondData_);
    for (const auto& [code, entries] : cases) {
        StoreArchive(code, entries);
        Use(secondData_);
        EXPECT_FALSE(Restore(*second_, code)) << code;
        EXPECT_EQ(Files(secondData_), before) << code;
        // A refused restore must not leave saving suspended, or the player's later progress would
        // not be written.
        EXPECT_FALSE(SaveSwap::SavesSuspended()) << code;
    }
}

TEST_P(BackupTest, AnUnreachableBackendFailsBothWaysAndTouchesNoSave) {
    auto unreachable = std::make_unique<online::BackendClient>(
        std::move(online::RemoteApi::Open("http://127.0.0.1:1").Value()));
    const Tree before = Files(firstData_);
    Use(firstData_);
    EXPECT_EQ(Upload(*unreachable), std::nullopt);
    EXPECT_EQ(Files(firstData_), before);
    // A real upload supplies a valid code, so the failing restore below can only be blamed on the
    // unreachable client.
    const std::optional<std::string> code = Upload(*first_);
    ASSERT_TRUE(code);
    Use(secondData_);
    EXPECT_FALSE(Restore(*unreachable, *code));
    EXPECT_TRUE(Files(secondData_).empty());
}

// Each suite has a single parameter, so one fixed name is enough; the prefixes Embedded and Server
// tell the runs apart.
std::string Named(const testing::TestParamInfo<HarnessFactory>&) {
    return "Backend";
}
INSTANTIATE_TEST_SUITE_P(Embedded, BackupTest, testing::Values(&support::MakeEmbeddedHarness), Named);
INSTANTIATE_TEST_SUITE_P(Server, BackupTest, testing::Values(&support::MakeRemoteHarness), Named);

} // namespace
