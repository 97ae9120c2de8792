/*
 * Runs WriteFileAtomically against a temporary data folder, once for each sync mode. The new bytes
 * go to a temporary file that is then renamed over the target, so a reader finds either the old
 * contents or the new. A hook between those two steps lets a test fail the write at its most
 * delicate point.
 */
#include "engine/atomic_file.h"
#include "tests/support/temp_data_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    // A file that cannot be opened reads as an empty string, which still fails a comparison with
    // the expected text.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Shorter than the old contents, so a tail left over from them would show.
const std::vector<std::uint8_t> NewBytes = {'n', 'e', 'w'};

class AtomicFileTest : public ::testing::TestWithParam<FileSync> {
protected:
    fs::path Target() const { return folder.Data() / "file.data"; }

    support::TempDataFolder folder;
};

TEST_P(AtomicFileTest, ReplacesTheFileForTheOwnerOnlyAndLeavesNoTemporaryFile) {
    std::ofstream(Target(), std::ios::binary) << "old contents";
    WriteFileAtomically(Target(), NewBytes, GetParam());
    EXPECT_EQ(ReadText(Target()), "new");
    // The mask drops the special mode bits; what remains must be exactly read and write for the
    // owner.
    EXPECT_EQ(fs::status(Target()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(TemporaryPathFor(Target())));
}

TEST_P(AtomicFileTest, AFailureBeforeTheRenameKeepsTheOldFileAndRemovesTheTemporaryOne) {
    std::ofstream(Target(), std::ios::binary) << "old contents";
    bool temporaryWasComplete = false;
    EXPECT_THROW(WriteFileAtomically(Target(), NewBytes, GetParam(),
                                     [&] {
                                         // Checked inside the hook because the temporary file is
                                         // gone once the call has thrown. The flag also stays
                                         // false if the hook never runs.
                                         temporaryWasComplete = ReadText(TemporaryPathFor(Target())) == "new";
                                         throw std::runtime_error("injected");
                                     }),
                 std::runtime_error);
    EXPECT_TRUE(temporaryWasComplete);
    EXPECT_EQ(ReadText(Target()), "old contents");
    EXPECT_FALSE(fs::exists(TemporaryPathFor(Target())));
}

TEST_P(AtomicFileTest, AMissingFolderIsASystemError) {
    EXPECT_THROW(WriteFileAtomically(folder.Data() / "missing" / "file.data", NewBytes, GetParam()),
                 std::system_error);
}

INSTANTIATE_TEST_SUITE_P(BothSyncModes, AtomicFileTest, ::testing::Values(FileSync::None, FileSync::ToDisk));

} // namespace
} // namespace engine
