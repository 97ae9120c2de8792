/*
 * Drives the preference store through its setters and getters, and through the bytes it leaves in
 * a temporary data folder. Several tests save with one store and read back with a second one built
 * on the same folder, because constructing a store is enough to load the file or move it aside.
 * Captured log lines are part of the checked result: a refusal must report an error, and an
 * ordinary reload must stay silent. The last test covers the store installed for game code
 * instead.
 */
#include "engine/atomic_file.h"
#include "engine/preferences.h"
#include "tests/support/captured_log.h"
#include "tests/support/temp_data_folder.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace engine {
namespace {

// Binary mode keeps the bytes as they are, so results can be compared exactly. A file that cannot
// be opened gives an empty string, not an error.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Replaces any earlier content. The unnamed stream closes at the end of the statement, so the text
// is in the file before the caller builds a store on it.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class FilePreferencesTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder.Data() / FilePreferences::FileName; }

    support::TempDataFolder folder;
    support::CapturedLog log;
};

TEST_F(FilePreferencesTest, ValuesKeepTheirTypeAndAreVisibleAtOnce) {
    FilePreferences store(folder.Data());
    store.SetInt("count", 3);
    store.SetFloat("volume", 0.9f);
    store.SetString("lang", "Japanese");

    EXPECT_EQ(store.GetInt("count"), 3);
    // Reading with the wrong type gives the caller's default and converts nothing: "count" holds
    // the int 3, yet GetFloat returns -1.0f and not 3.0f.
    EXPECT_EQ(store.GetString("count", "none"), "none");
    EXPECT_EQ(store.GetFloat("count", -1.0f), -1.0f);
    EXPECT_EQ(store.GetInt("volume", -1), -1);
    EXPECT_EQ(store.GetFloat("volume"), 0.9f);
    EXPECT_EQ(store.GetInt("lang", 7), 7);
    EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
    EXPECT_TRUE(store.HasKey("count"));

    store.SetString("count", "three"); // a key may change type
    EXPECT_EQ(store.GetInt("count", 0), 0);
    store.DeleteKey("count");
    EXPECT_FALSE(store.HasKey("count"));
    EXPECT_FALSE(std::filesystem::exists(File())) << "nothing is written before Save";
}

TEST_F(FilePreferencesTest, SurvivesAReload) {
    {
        FilePreferences store(folder.Data());
        // The lowest int is written as a subtraction because 2147483648 does not fit an int, so
        // negating that literal would not be an int expression.
        store.SetInt("negative", -2147483647 - 1);
        store.SetFloat("volume", 0.9f);
        // Quotes and a newline need escaping in JSON, and the first character takes several UTF-8
        // bytes.
        store.SetString("name", "城 \"Derez\"\n");
        store.SetString("gone", "x");
        store.DeleteKey("gone");
        ASSERT_TRUE(store.Save());
    }
    FilePreferences reloaded(folder.Data());
    EXPECT_EQ(reloaded.GetInt("negative"), -2147483647 - 1);
    EXPECT_EQ(reloaded.GetFloat("volume"), 0.9f);
    EXPECT_EQ(reloaded.GetString("name"), "城 \"Derez\"\n");
    EXPECT_FALSE(reloaded.HasKey("gone"));
    EXPECT_EQ(reloaded.GetString("volume", "typed"), "typed");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FilePreferencesTest, TextThatIsNotUtf8IsSavedWithReplacementCharacters) {
    FilePreferences store(folder.Data());
    // The byte 0xFF cannot occur in UTF-8. Saving still succeeds but logs one error, and that
    // single byte comes back as the three bytes of U+FFFD.
    store.SetString("name", "a\xff");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    EXPECT_EQ(FilePreferences(folder.Data()).GetString("name"), "a\xEF\xBF\xBD");
}

TEST_F(FilePreferencesTest, SaveMakesAMissingFolder) {
    FilePreferences store(folder.Data() / "not" / "yet");
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(FilePreferences(folder.Data() / "not" / "yet").GetInt("a"), 1);
}

TEST_F(FilePreferencesTest, AStaleTemporaryFileFromATornWriteDoesNoHarm) {
    {
        FilePreferences store(folder.Data());
        store.SetInt("kept", 5);
        ASSERT_TRUE(store.Save());
    }
    // A write torn before its rename leaves half a temporary file beside the intact one.
    WriteText(TemporaryPathFor(File()), "{\"kept\": {\"int\": 9");

    FilePreferences store(folder.Data());
    // The intact file wins: 5 is what was saved, while the torn temporary file says 9.
    EXPECT_EQ(store.GetInt("kept"), 5);
    store.SetInt("more", 6);
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(File())));
    EXPECT_EQ(FilePreferences(folder.Data()).GetInt("more"), 6);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FilePreferencesTest, AFailedWriteKeepsThePreviousFileWhole) {
    FilePreferences store(folder.Data());
    store.SetInt("kept", 5);
    ASSERT_TRUE(store.Save());
    const std::string before = ReadText(File());

    // The temporary name taken by a folder makes the write fail before anything is replaced.
    std::filesystem::create_directory(TemporaryPathFor(File()));
    // A value other than 5 is needed here, or a file that was wrongly rewritten would still equal
    // the earlier text.
    store.SetInt("kept", 6);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.GetInt("kept"), 6) << "the value stays set in memory";
    EXPECT_EQ(ReadText(File()), before);
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

TEST_F(FilePreferencesTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    // One bad entry condemns the whole file. 4294967296 is 2 to the power 32, which would become 0
    // if cut to 32 bits. The last text is valid JSON of 1048578 bytes, so its size alone can get
    // it refused.
    const std::string cases[] = {
        "{\"kept\": {\"int\": 5",                   // torn JSON
        "[1, 2]",                                   // not an object
        "{\"a\": 5}",                               // an entry without its type
        "{\"a\": {\"int\": \"five\"}}",             // a value of the wrong type
        "{\"a\": {\"int\": 4294967296}}",           // an int out of range
        "{\"a\": {\"int\": 18446744073709551615}}", // an unsigned 64-bit value, which would wrap to -1
        "{\"a\": {\"float\": 1e300}}",              // beyond float, which would become infinite
        "{\"a\": {\"bool\": true}}",                // an unknown type
        "{\"a\": {\"float\": 1e999}}",              // beyond double: refused by the parser
        "{\"a\": {\"int\": [[1]]}}",                // nested deeper than the format
        std::string(1 << 20, ' ') + "{}",           // over the size limit
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        // An empty folder for each case leaves the plain ".damaged" name free; otherwise the next
        // file would get a numbered name.
        std::filesystem::remove_all(folder.Data());
        std::filesystem::create_directories(folder.Data());
        WriteText(File(), text);
        // A log for each case, so the count of one error below does not include earlier cases.
        support::CapturedLog caseLog;

        FilePreferences store(folder.Data());
        EXPECT_FALSE(store.HasKey("kept"));
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_FALSE(std::filesystem::exists(File()));
        EXPECT_TRUE(ReadText(folder.Data() / "preferences.json.damaged") == text);
        // ASSERT stops the test here when the log is empty, since the next line indexes its first
        // entry.
        ASSERT_EQ(caseLog.Texts(LogLevel::Error).size(), 1u);
        EXPECT_NE(caseLog.Texts(LogLevel::Error)[0].find("preferences.json.damaged"), std::string::npos);
    }
}

TEST_F(FilePreferencesTest, ALinkToADeviceIsNeverReadAndIsKeptAside) {
    // This device yields zero bytes without end, so a loader that read to the end of the file
    // would never return.
    std::filesystem::create_symlink("/dev/zero", File());
    FilePreferences store(folder.Data());
    EXPECT_FALSE(store.HasKey("a"));
    // is_symlink looks at the link itself, which shows that the link was moved and its target was
    // not copied.
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Data() / "preferences.json.damaged"));
    EXPECT_NE(log.Texts(LogLevel::Error).at(0).find("not a regular file"), std::string::npos);
}

TEST_F(FilePreferencesTest, AnEarlierDamagedFileIsNotOverwritten) {
    WriteText(File(), "first");
    // The unnamed store is gone by the end of the statement, but its construction has already
    // moved the unreadable file aside and freed the name for the second text.
    FilePreferences{folder.Data()};
    WriteText(File(), "second");
    FilePreferences{folder.Data()};
    EXPECT_EQ(ReadText(folder.Data() / "preferences.json.damaged"), "first");
    EXPECT_EQ(ReadText(folder.Data() / "preferences.json.damaged.2"), "second");
}

TEST_F(FilePreferencesTest, AFloatThatIsNotFiniteIsRefused) {
    FilePreferences store(folder.Data());
    store.SetFloat("volume", 0.5f);
    // Each refused call logs one error and leaves the earlier 0.5 in place.
    store.SetFloat("volume", std::nanf(""));
    store.SetFloat("volume", INFINITY);
    EXPECT_EQ(store.GetFloat("volume"), 0.5f);
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 2u);
}

TEST(PreferencesTest, TheInstalledStoreServesGameCode) {
    PreferenceTable store;
    SetPreferences(&store);
    GetPreferences().SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
    // The installed store is a local of this test, so it must be taken out before it goes out of
    // scope, or later callers would reach a destroyed object.
    SetPreferences(nullptr);
    EXPECT_NE(&GetPreferences(), &store);
}

} // namespace
} // namespace engine
