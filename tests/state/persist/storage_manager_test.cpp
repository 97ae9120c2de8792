/*
 * Drives StorageManager through real files in a temporary folder, from the plain round trip to
 * damaged files, failed writes and deletion. A save writes the file first and its copy second; a
 * load tries the file, falls back to the copy and gives null when neither can be read. The tables
 * of damages and write failures start from a good save, break one thing, then compare the result,
 * the log and what is left on disk.
 */
#include "engine/atomic_file.h"
#include "tests/state/build_mode.h"
#include "tests/state/persist/storage_manager_fixture.h"
#include "tests/support/captured_log.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Storage {
namespace {

using storage_test::AsTestModel;
using storage_test::ReadBytes;
using storage_test::ReplaceHookScope;
using storage_test::SaveFolder;
using storage_test::TestModel;
using storage_test::WriteBytes;

namespace fs = std::filesystem;

using engine::LogLevel;
using ::testing::Contains;
using ::testing::StartsWith;

class StorageManagerTest : public ::testing::Test {
protected:
    // A save does not create its class folder, so the one for monsters is made here;
    // MissingFolderFailsTheWrite relies on "Building" being absent.
    void SetUp() override { fs::create_directories(folder.Data() / "Monster"); }

    // A saved monster of three cipher blocks, so that a flipped byte in the first block cannot reach the
    // padding.
    TestModel SavedMonster(std::int32_t gold,
                           const std::string& id = "3f2504e0-4f89-41d3-9a0c-0305e82c3301") {
        TestModel model("Monster", id);
        model.gold = gold;
        model.name = "name of twenty chars";
        EXPECT_EQ(store.Save(&model), IO_RESULT::SAVE_SUCCESS);
        return model;
    }

    // Reads the gold from disk; model just names the file and its settings. -1 stands for a failed
    // load, so it must not be used as a saved amount.
    std::int32_t LoadedGold(const TestModel& model) {
        const auto loaded = store.Load(&model);
        const TestModel* read = AsTestModel(loaded);
        return read == nullptr ? -1 : read->gold;
    }

    DevelopmentBuild development; // the store's errors are silent in production builds
    SaveFolder folder;
    support::CapturedLog logs;
    StorageManager store;
};

TEST_F(StorageManagerTest, SavedFieldsReadBackIntoANewObject) {
    TestModel saved = SavedMonster(42);
    // Same class and id as the saved object, so both name one file. Its 7 must survive: a load
    // returns a new object and leaves the one it was given alone.
    TestModel blank("Monster", "3f2504e0-4f89-41d3-9a0c-0305e82c3301");
    blank.gold = 7;
    const auto loaded = store.Load(&blank);
    ASSERT_NE(AsTestModel(loaded), nullptr);
    EXPECT_EQ(AsTestModel(loaded)->gold, 42);
    EXPECT_EQ(AsTestModel(loaded)->name, saved.name);
    EXPECT_FALSE(AsTestModel(loaded)->updatedFrom.has_value());
    EXPECT_EQ(blank.gold, 7);
    EXPECT_TRUE(logs.Lines().empty());
    EXPECT_FALSE(store.IsAccessing());
}

// A null object, an empty file name and a missing file are ordinary cases, so none of them may
// leave a log line.
TEST_F(StorageManagerTest, NothingToDoGivesNone) {
    EXPECT_EQ(store.Save(nullptr), IO_RESULT::NONE);
    TestModel withoutId("Monster", "");
    EXPECT_EQ(store.Save(&withoutId), IO_RESULT::NONE);
    EXPECT_FALSE(fs::exists(folder.Data() / "Monster" / ".data"));
    EXPECT_EQ(store.Load(&withoutId), nullptr);
    TestModel missing("Monster", "missing");
    EXPECT_EQ(store.Load(&missing), nullptr);
    EXPECT_TRUE(logs.Lines().empty());
}

TEST_F(StorageManagerTest, BusyOnlyWhileARequestRuns) {
    std::vector<bool> busyDuringWrites;
    // The hook runs once per file replaced, first for the file and then for its copy, hence the
    // two entries expected below.
    ReplaceHookScope hook([&](const fs::path&) { busyDuringWrites.push_back(store.IsAccessing()); });
    SavedMonster(1);
    EXPECT_EQ(busyDuringWrites, (std::vector<bool>{true, true}));
    EXPECT_FALSE(store.IsAccessing());
}

TEST_F(StorageManagerTest, OnlyTheCopyLeftIsRead) {
    TestModel model = SavedMonster(9);
    fs::remove(model.Path());
    EXPECT_EQ(LoadedGold(model), 9);
    EXPECT_TRUE(logs.Lines().empty());
}

// The file on disk is version 1. A program at version 4 reads it and gets UpdateVersion(1); a
// program at version 0 gets null.
TEST_F(StorageManagerTest, OlderFileIsUpdatedNewerFileIsRefused) {
    SavedMonster(3);
    TestModel laterProgram("Monster", "3f2504e0-4f89-41d3-9a0c-0305e82c3301");
    laterProgram.fileVersion = 4;
    const auto loaded = store.Load(&laterProgram);
    ASSERT_NE(AsTestModel(loaded), nullptr);
    EXPECT_EQ(AsTestModel(loaded)->updatedFrom, 1);

    TestModel earlierProgram("Monster", "3f2504e0-4f89-41d3-9a0c-0305e82c3301");
    earlierProgram.fileVersion = 0;
    EXPECT_EQ(store.Load(&earlierProgram), nullptr);
    EXPECT_THAT(logs.Texts(LogLevel::Error), Contains("DEGRADE VERSION\n1→0"));
}

TEST_F(StorageManagerTest, AnotherPassPhraseCannotReadAndNoLogShowsIt) {
    TestModel model = SavedMonster(5);
    StorageManager otherPhrase("Another_Pass_Phrase_123");
    EXPECT_EQ(otherPhrase.Load(&model), nullptr);
    // The error for the copy shows that the load went on to it after the file had failed.
    EXPECT_THAT(logs.Texts(LogLevel::Error), Contains("LOAD FAILED : " + model.BackupPath().string()));
    for (const auto& line : logs.Lines()) {
        EXPECT_EQ(line.text.find(StorageManager::DefaultPassPhrase), std::string::npos);
        EXPECT_EQ(line.text.find("Another_Pass_Phrase_123"), std::string::npos);
    }
}

// One way to spoil a saved file. apply edits the bytes in place or swaps them for a valid file of
// another class; level and logPrefix tell which check must refuse the result.
struct Damage {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&, const std::vector<std::uint8_t>& otherClassFile)> apply;
    LogLevel level;
    std::string logPrefix;
};

// Stores the value lowest byte first, as the file's header does: 40 becomes 28 00 00 00. The cast
// to unsigned turns -1 into four ff bytes.
void SetInt32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::int32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
    }
}

using Bytes = std::vector<std::uint8_t>;

// The offsets follow from the header: one length byte and the 14 characters of the magic text put
// the version at 15, N at 19 and the hash at 23; the ciphertext starts at 87. N is the payload's
// length, 41 here, padded by 7 to 48. With N set to 40 the padding would be 8 and the total still
// 48, so the block count cannot reveal it. A flip at 87 leaves the padding intact, so decryption
// succeeds and the hash has to catch it.
const Damage Damages[] = {
    {"flipped ciphertext byte", [](Bytes& b, const Bytes&) { b[87] ^= 0x01; }, LogLevel::Warning,
     "HASH MISMATCH\n"},
    // The last byte of the next-to-last block lands on the padding length, making it at least 0xef.
    {"flipped byte under the padding", [](Bytes& b, const Bytes&) { b[b.size() - 17] ^= 0xff; },
     LogLevel::Error, "DECRYPT FAILED\n"},
    {"wrong hash", [](Bytes& b, const Bytes&) { b[23] ^= 0x80; }, LogLevel::Warning, "HASH MISMATCH\n"},
    {"other magic", [](Bytes& b, const Bytes&) { b[1] = 'X'; }, LogLevel::Warning, "CHANGED MAGIC NUMBER\n"},
    {"version 2", [](Bytes& b, const Bytes&) { SetInt32(b, 15, 2); }, LogLevel::Error,
     "DEGRADE VERSION\n2→1"},
    {"truncated ciphertext", [](Bytes& b, const Bytes&) { b.resize(b.size() - 5); }, LogLevel::Error,
     "READ FAILED\n"},
    {"truncated in the header", [](Bytes& b, const Bytes&) { b.resize(30); }, LogLevel::Error,
     "READ FAILED\n"},
    {"empty file", [](Bytes& b, const Bytes&) { b.clear(); }, LogLevel::Error, "READ FAILED\n"},
    {"magic length past the end", [](Bytes& b, const Bytes&) { b[0] = 0xff; }, LogLevel::Error,
     "READ FAILED\n"},
    {"huge N", [](Bytes& b, const Bytes&) { SetInt32(b, 19, 0x7fffffff); }, LogLevel::Error, "READ FAILED\n"},
    {"negative N", [](Bytes& b, const Bytes&) { SetInt32(b, 19, -1); }, LogLevel::Error, "READ FAILED\n"},
    // A shorter N still fits the same block count: the decrypted length gives it away.
    {"N one short", [](Bytes& b, const Bytes&) { SetInt32(b, 19, 40); }, LogLevel::Error, "DECRYPT FAILED\n"},
    {"another class's payload", [](Bytes& b, const Bytes& other) { b = other; }, LogLevel::Error,
     "READ FAILED\npayload records class \"Deck\""},
};

TEST_F(StorageManagerTest, DamagedFileFallsBackToTheCopyAndBothDamagedGiveNull) {
    fs::create_directories(folder.Data() / "Deck");
    TestModel deck("Deck", "deck");
    deck.name = "name of twenty chars";
    ASSERT_EQ(store.Save(&deck), IO_RESULT::SAVE_SUCCESS);
    // This file decrypts and hashes correctly under the same pass phrase, so the class name in its
    // payload is what gives it away.
    const Bytes otherClassFile = ReadBytes(deck.Path());

    for (const Damage& damage : Damages) {
        SCOPED_TRACE(damage.name);
        logs.Clear();
        // Saving anew replaces both the file and the copy, which undoes the damage of the round
        // before.
        const TestModel model = SavedMonster(77);
        Bytes bytes = ReadBytes(model.Path());
        ASSERT_EQ(bytes.size(), 87u + 48u); // N = 41, three blocks: the flips above rely on it
        damage.apply(bytes, otherClassFile);
        WriteBytes(model.Path(), bytes);

        EXPECT_EQ(LoadedGold(model), 77);
        EXPECT_THAT(logs.Texts(damage.level), Contains(StartsWith(damage.logPrefix)));
        EXPECT_THAT(logs.Texts(LogLevel::Error), Contains("LOAD FAILED : " + model.Path().string()));

        logs.Clear();
        WriteBytes(model.BackupPath(), bytes);
        EXPECT_EQ(store.Load(&model), nullptr);
        EXPECT_THAT(logs.Texts(LogLevel::Error), Contains("LOAD FAILED : " + model.Path().string()));
        EXPECT_THAT(logs.Texts(LogLevel::Error), Contains("LOAD FAILED : " + model.BackupPath().string()));
        EXPECT_FALSE(store.IsAccessing());
    }
}

// One way to make a save fail. fileKeepsOldBytes is false where the file itself was already
// replaced when the save broke off.
struct WriteFailure {
    const char* name;
    // Breaks the next save; returns what undoes that when the folder needs it for clean-up.
    std::function<std::function<void()>(const TestModel&)> arrange;
    std::string logPrefix;
    bool fileKeepsOldBytes;
};

TEST_F(StorageManagerTest, FailedWriteLeavesTheOldFileAndCopyAndReportsIt) {
    const WriteFailure failures[] = {
        {"failure between the temporary write and the rename",
         [](const TestModel&) {
             FileUtils::SetReplaceHook([](const fs::path&) { throw std::runtime_error("injected"); });
             return [] { FileUtils::SetReplaceHook({}); };
         },
         "WRITE FAILED\ninjected", true},
        {"temporary file cannot be made",
         [](const TestModel& model) {
             // A folder standing at the temporary path keeps a file from being opened there. It
             // has to go again before the check that nothing temporary is left.
             fs::create_directory(engine::TemporaryPathFor(model.Path()));
             return [path = engine::TemporaryPathFor(model.Path())] { fs::remove(path); };
         },
         "WRITE FAILED\n", true},
        {"copy fails after the file was written",
         [](const TestModel& model) {
             // Lets the file through and throws for the copy, so the disk ends with gold 2 in the
             // file and gold 1 in the copy. The path is captured by value because the hook
             // outlives this call.
             FileUtils::SetReplaceHook([backup = model.BackupPath()](const fs::path& target) {
                 if (target == backup) {
                     throw std::runtime_error("injected");
                 }
             });
             return [] { FileUtils::SetReplaceHook({}); };
         },
         "BACKUP FAILED : ", false},
    };
    for (const WriteFailure& failure : failures) {
        SCOPED_TRACE(failure.name);
        TestModel model = SavedMonster(1);
        const Bytes oldFile = ReadBytes(model.Path());
        const Bytes oldCopy = ReadBytes(model.BackupPath());
        logs.Clear();

        const std::function<void()> undo = failure.arrange(model);
        model.gold = 2;
        EXPECT_EQ(store.Save(&model), IO_RESULT::SAVE_FAILED);
        // Comes before the checks, which read the folder, and before the next round's save, which
        // must succeed.
        undo();

        EXPECT_THAT(logs.Texts(LogLevel::Error), Contains(StartsWith(failure.logPrefix)));
        EXPECT_EQ(ReadBytes(model.BackupPath()), oldCopy);
        if (failure.fileKeepsOldBytes) {
            EXPECT_EQ(ReadBytes(model.Path()), oldFile);
            EXPECT_EQ(LoadedGold(model), 1);
        }
        fs::remove(model.Path());
        EXPECT_EQ(LoadedGold(model), 1); // the copy alone still reads
        EXPECT_FALSE(fs::exists(engine::TemporaryPathFor(model.Path())));
        EXPECT_FALSE(fs::exists(engine::TemporaryPathFor(model.BackupPath())));
        EXPECT_FALSE(store.IsAccessing());
    }
}

TEST_F(StorageManagerTest, AFileInTheFoldersPlaceRefusesTheWriteAndIsReportedOnceInEveryBuild) {
    TestModel model = SavedMonster(1);
    const fs::path monsters = folder.Data() / "Monster";
    const fs::path keptAside = folder.Data() / "kept";
    fs::rename(monsters, keptAside);
    { std::ofstream(monsters) << "not a folder"; }
    // Overrides the fixture's development build for the rest of the test; the one-line report must
    // appear even here.
    const ProductionBuild production;
    model.gold = 2;
    EXPECT_EQ(store.Save(&model), IO_RESULT::SAVE_FAILED);
    EXPECT_EQ(store.Save(&model), IO_RESULT::SAVE_FAILED);
    const auto errors = logs.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << "one line until the file can be written again";
    EXPECT_THAT(errors[0], StartsWith("Save: cannot write " + model.Path().string()));

    fs::remove(monsters);
    fs::rename(keptAside, monsters);
    EXPECT_EQ(LoadedGold(model), 1) << "the earlier file is untouched";
    // This success re-arms the report: the next failure logs a second line, while the repeated
    // failure above added none.
    EXPECT_EQ(store.Save(&model), IO_RESULT::SAVE_SUCCESS);
    fs::rename(monsters, keptAside);
    { std::ofstream(monsters) << "not a folder"; }
    EXPECT_EQ(store.Save(&model), IO_RESULT::SAVE_FAILED);
    EXPECT_EQ(logs.Texts(LogLevel::Error).size(), 2u) << "a failure after a success is told again";
}

TEST_F(StorageManagerTest, OnlyARegularFileOfBoundedSizeIsRead) {
    TestModel model = SavedMonster(1);
    // Without the copy, the fallback cannot hide that the file was refused.
    fs::remove(model.BackupPath());
    fs::remove(model.Path());
    fs::create_symlink("/dev/zero", model.Path());
    EXPECT_EQ(store.Load(&model), nullptr) << "a link to a device";
    // Removed before the big file is written, as opening the path would follow the link to the
    // device.
    fs::remove(model.Path());
    {
        std::ofstream big(model.Path(), std::ios::binary);
        // Seeking to the limit and writing one byte gives a size of the limit plus one, just over
        // what is accepted.
        big.seekp(static_cast<std::streamoff>(FileUtils::MaxModelFileBytes));
        big.put('x');
    }
    EXPECT_EQ(store.Load(&model), nullptr) << "a file over the limit";
    EXPECT_THAT(logs.Texts(LogLevel::Error), Contains(::testing::HasSubstr("is larger than")));
}

TEST_F(StorageManagerTest, MissingFolderFailsTheWrite) {
    TestModel model("Building", "b1");
    EXPECT_EQ(store.Save(&model), IO_RESULT::SAVE_FAILED);
    EXPECT_THAT(logs.Texts(LogLevel::Error), Contains(StartsWith("WRITE FAILED\n")));
}

TEST_F(StorageManagerTest, DeleteRemovesTheFileAndItsCopy) {
    TestModel model = SavedMonster(1);
    EXPECT_TRUE(store.Delete(&model));
    EXPECT_FALSE(fs::exists(model.Path()));
    EXPECT_FALSE(fs::exists(model.BackupPath()));
    EXPECT_EQ(store.Load(&model), nullptr);
    EXPECT_TRUE(store.Delete(&model)); // nothing left is not a failure
    EXPECT_TRUE(logs.Lines().empty());
}

TEST_F(StorageManagerTest, WithoutBackupsAStaleCopyIsRemoved) {
    TestModel model = SavedMonster(1);
    // A copy left from the earlier save would still hold gold 1 and could be loaded if the newer
    // file were lost, so the next save has to delete it.
    model.keepsBackup = false;
    model.gold = 2;
    EXPECT_EQ(store.Save(&model), IO_RESULT::SAVE_SUCCESS);
    EXPECT_FALSE(fs::exists(model.BackupPath()));
    EXPECT_EQ(LoadedGold(model), 2);
}

TEST(StorageManagerBackupKeyTest, CopySuffix) {
    EXPECT_EQ(StorageManager::BackupKeyName(), ".dup");
    const std::uint8_t a[] = {1, 2, 3};
    const std::uint8_t b[] = {1, 2};
    EXPECT_TRUE(StorageManager::CheckHash(a, a));
    EXPECT_FALSE(StorageManager::CheckHash(a, b));
}

} // namespace
} // namespace Storage
