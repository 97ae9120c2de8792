/*
 * Exercises the folder work beneath the save files on a real file system: listing model files,
 * making the folder a file path needs, taking the platform's data path and deleting a folder.
 * Paths given to FileUtils start with a slash and are taken relative to persistentDataPath, a
 * static value that several tests change while a SaveFolder supplies the data folder.
 */
#include "state/persist/file_utils.h"
#include "tests/state/persist/storage_manager_fixture.h"
#include "tests/support/captured_log.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using storage_test::SaveFolder;

namespace fs = std::filesystem;

void Touch(const fs::path& path) {
    std::ofstream(path) << "x";
}

TEST(FileUtilsTest, ListingTakesOnlyModelFilesAndTheirCopiesOnce) {
    SaveFolder folder;
    const fs::path monsters = folder.Data() / "Monster";
    fs::create_directories(monsters);
    // A listed name is an id plus .data, and a .dup copy counts for the file it belongs to: a.data
    // with a.data.dup gives one entry, while b-1_B.data.dup alone still gives b-1_B.data. Names
    // with an empty id, a space in the id or a further suffix are left out, and ../f.data lands
    // one level up, outside the listed folder.
    for (const char* name :
         {"a.data", "a.data.dup", "ba.data", "b-1_B.data.dup", "c.data.tmp", "c.data.tmp-4242", "x.datafoo",
          "notes.txt", ".data", ".data.dup", "bad id.data", "d.data.dup.dup", "e.dup", "../f.data",
          "3f2504e0-4f89-41d3-9a0c-0305e82c3301.data"}) {
        Touch(monsters / name);
    }
    fs::create_directory(monsters / "folder.data");
    Touch(folder.Data() / "outside.data");
    fs::create_symlink(folder.Data() / "outside.data", monsters / "link.data");
    // An id of 65 characters is too long to be listed, whereas the 36 of the long id above are
    // accepted.
    Touch(monsters / (std::string(65, 'i') + ".data"));

    // The link is listed, so that its read fails and it is moved aside rather than passed over.
    EXPECT_EQ(FileUtils::GetSaveDirectoryFiles("/Monster/.data"),
              (std::vector<std::string>{"3f2504e0-4f89-41d3-9a0c-0305e82c3301.data", "a.data", "b-1_B.data",
                                        "ba.data", "link.data"}));
    // A folder that does not exist lists as empty.
    EXPECT_TRUE(FileUtils::GetSaveDirectoryFiles("/Weapon/.data").empty());
}

TEST(FileUtilsTest, CreateSaveDirectoryMakesTheFolderOfAFilePath) {
    SaveFolder folder;
    // The last part of the path counts as the file, so Deck is made and id.data is not; the second
    // call, on a folder that exists, succeeds too.
    EXPECT_TRUE(FileUtils::CreateSaveDirectory("/Deck/id.data"));
    EXPECT_TRUE(fs::is_directory(folder.Data() / "Deck"));
    EXPECT_FALSE(fs::exists(folder.Data() / "Deck" / "id.data"));
    EXPECT_TRUE(FileUtils::CreateSaveDirectory("/Deck/id.data"));
}

TEST(FileUtilsTest, AFolderThatCannotBeMadeIsToldOnceUntilItCanBe) {
    SaveFolder folder;
    support::CapturedLog log;
    // A data folder that is a file: nothing can be made below it, nor moved out of the way.
    const fs::path blocked = folder.Data() / "blocked";
    Touch(blocked);
    FileUtils::persistentDataPath = blocked.string();
    EXPECT_FALSE(FileUtils::CreateSaveDirectory("/Monster/id.data"));
    EXPECT_FALSE(FileUtils::CreateSaveDirectory("/Monster/other.data"));
    EXPECT_FALSE(FileUtils::CreateSaveDirectory("/Deck/id.data"));
    // Three failed calls concern two folders, Monster twice and Deck once, which makes two errors.
    const auto errors = log.Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u) << "once per folder";
    EXPECT_NE(errors[0].find((blocked / "Monster").string()), std::string::npos);

    // A success forgets the earlier report, so blocking the same folder again brings a third
    // error.
    fs::remove(blocked);
    fs::create_directory(blocked);
    EXPECT_TRUE(FileUtils::CreateSaveDirectory("/Monster/id.data"));
    fs::remove_all(blocked);
    Touch(blocked);
    EXPECT_FALSE(FileUtils::CreateSaveDirectory("/Monster/id.data"));
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 3u) << "told again after it worked";
}

TEST(FileUtilsTest, LoadTakesThePlatformDataFolder) {
    SaveFolder folder;
    FileUtils::persistentDataPath.clear();
    FileUtils::Load();
    EXPECT_EQ(FileUtils::persistentDataPath, folder.Data().string());
}

TEST(FileUtilsTest, DeleteDirectoryRemovesAFolderInsideTheDataFolder) {
    SaveFolder folder;
    const fs::path monsters = folder.Data() / "Monster";
    fs::create_directories(monsters / "nested");
    Touch(monsters / "a.data");
    Touch(monsters / "nested" / "b.data");
    // A read-only file must not stop the deletion.
    fs::permissions(monsters / "a.data", fs::perms::owner_read);
    // A link inside goes with the folder; what it points at stays.
    const fs::path kept = folder.Data() / "kept";
    fs::create_directory(kept);
    Touch(kept / "k.data");
    fs::create_directory_symlink(kept, monsters / "link");

    EXPECT_TRUE(FileUtils::DeleteDirectory("/Monster"));
    EXPECT_FALSE(fs::exists(monsters));
    EXPECT_TRUE(fs::exists(kept / "k.data"));
    EXPECT_TRUE(FileUtils::DeleteDirectory("/Monster")); // already gone
}

TEST(FileUtilsTest, DeleteDirectoryRefusesEverythingOutsideTheDataFolder) {
    SaveFolder outside;
    const fs::path victim = outside.Data() / "victim";
    fs::create_directory(victim);
    Touch(victim / "keep.data");

    SaveFolder folder; // the data folder now
    fs::create_directory(folder.Data() / "Monster");
    fs::create_directory_symlink(victim, folder.Data() / "Linked");
    // The relative path climbs out of the data folder with .. and comes down again into victim.
    const std::string escape = "/" + victim.lexically_relative(folder.Data()).string();

    // The first three name the data folder itself, and /Monster/.. leads back to it; the others
    // lead outside, by climbing or through the link, with or without a trailing slash.
    for (const std::string& path :
         {std::string(), std::string("/"), std::string("/."), std::string("/.."), std::string("/Monster/.."),
          escape, std::string("/Linked"), std::string("/Linked/")}) {
        EXPECT_FALSE(FileUtils::DeleteDirectory(path)) << path;
    }
    // Save paths pointed elsewhere than the data folder.
    FileUtils::persistentDataPath = outside.Data().string();
    // victim lies inside persistentDataPath here, yet deletion is bounded by the platform's data
    // folder.
    EXPECT_FALSE(FileUtils::DeleteDirectory("/victim"));
    FileUtils::persistentDataPath = folder.Data().string();

    EXPECT_TRUE(fs::exists(victim / "keep.data"));
    EXPECT_TRUE(fs::exists(folder.Data() / "Monster"));
}

} // namespace
