/*
 * Exercises the settings reader against real files in a temporary data folder while a captured log
 * records what it reports. Tests write a settings text, then read it through the static getters,
 * which fall back to the caller's default, or through the checks, which return an error text.
 * Parsed settings stay cached between calls, so a change on disk shows only after a reload.
 * Several tests also require that errors name the place or key but leave out the values.
 */
#include "platform/settings_file.h"
#include "tests/support/captured_log.h"
#include "tests/support/temp_data_folder.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace platform {
namespace {

using Strings = std::vector<std::string>;

class SettingsFileTest : public ::testing::Test {
protected:
    // No log line may carry a value from the file: values can be secrets.
    void ExpectNoValueLogged(const std::string& value) const {
        // Searches the lines of every level, not only errors, so a value leaked in a debug line
        // fails too.
        for (const auto& line : log.Lines()) {
            EXPECT_EQ(line.text.find(value), std::string::npos) << line.text;
        }
    }

    support::TempDataFolder folder;
    support::CapturedLog log;
};

TEST_F(SettingsFileTest, AMissingFileGivesEveryDefaultQuietly) {
    EXPECT_EQ(SettingsFile::GetString("backendUrl", "http://127.0.0.1:1"), "http://127.0.0.1:1");
    EXPECT_EQ(SettingsFile::GetInt("port", 123), 123);
    EXPECT_EQ(SettingsFile::GetStringList("hosts", {"a", "b"}), (Strings{"a", "b"}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsFileTest, ValuesInTheFileOverrideTheDefaults) {
    folder.WriteSettings(R"({"backendUrl": "https://example.test", "port": -7, "big": 2147483647,
                             "hosts": ["x", "y"], "none": [], "unused": {"deep": 1}})");
    EXPECT_EQ(SettingsFile::GetString("backendUrl", "default"), "https://example.test");
    EXPECT_EQ(SettingsFile::GetInt("port", 123), -7);
    // 2147483647 is the largest int, so this pins the upper end of the accepted range.
    EXPECT_EQ(SettingsFile::GetInt("big", 0), INT_MAX);
    EXPECT_EQ(SettingsFile::GetStringList("hosts", {"a"}), (Strings{"x", "y"}));
    // An empty list in the file is a real value and must not be taken for a missing key.
    EXPECT_EQ(SettingsFile::GetStringList("none", {"a"}), Strings{});
    EXPECT_EQ(SettingsFile::GetString("absent", "default"), "default");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsFileTest, AWrongTypedValueGivesItsDefaultAndNamesOnlyTheKey) {
    // Each default differs from what a careless conversion would give: 4294967296 is 2^32 and
    // would narrow to 0, not 1, and 1.5 would truncate to 1, not 2. One bad element, the 7 in
    // hosts, rejects the whole list.
    folder.WriteSettings(R"({"password": ["hunter2-secret"], "port": "hunter3-secret", "big": 4294967296,
                             "fraction": 1.5, "hosts": ["ok", 7], "flag": true})");
    EXPECT_EQ(SettingsFile::GetString("password", "default"), "default");
    EXPECT_EQ(SettingsFile::GetInt("port", 123), 123);
    EXPECT_EQ(SettingsFile::GetInt("big", 1), 1);
    EXPECT_EQ(SettingsFile::GetInt("fraction", 2), 2);
    EXPECT_EQ(SettingsFile::GetStringList("hosts", {"a"}), (Strings{"a"}));
    EXPECT_EQ(SettingsFile::GetString("flag", "default"), "default");
    SettingsFile::GetString("password", "default"); // reported once per key

    const auto errors = log.Texts(engine::LogLevel::Error);
    // Six keys were read with a wrong type, one error each; the repeated password read adds none.
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_NE(errors[0].find("\"password\""), std::string::npos);
    EXPECT_NE(errors[1].find("\"port\""), std::string::npos);
    ExpectNoValueLogged("hunter2-secret");
    ExpectNoValueLogged("hunter3-secret");
}

TEST_F(SettingsFileTest, AMalformedFileGivesEveryDefaultWithOneError) {
    // The cases are broken syntax, valid JSON whose root is an array, and plain text.
    for (const char* text :
         {R"({"password": "hunter2-secret" oops})", R"(["hunter2-secret"])", "hunter2-secret"}) {
        SCOPED_TRACE(text);
        // A log for each case starts the error count at zero, so two failed reads can be seen to
        // report just once.
        support::CapturedLog caseLog;
        folder.WriteSettings(text);
        EXPECT_EQ(SettingsFile::GetString("password", "default"), "default");
        EXPECT_EQ(SettingsFile::GetInt("port", 5), 5);
        const auto errors = caseLog.Texts(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("settings.json"), std::string::npos);
        for (const auto& line : caseLog.Lines()) {
            EXPECT_EQ(line.text.find("hunter2"), std::string::npos) << line.text;
        }
    }
}

TEST_F(SettingsFileTest, AFileThatCannotBeReadIsNamedWithThePlaceAndNeverAborts) {
    struct Case {
        std::string text;
        std::string place;
    };
    // Columns count from 1. In the first case the quoted value ends at column 36, the valid comma
    // is 37 and the stray one 38. In the second, 1e999 spans columns 10 to 14 and the error points
    // at its last character. In the third, column 12 is the second bracket, which opens level
    // three.
    const Case cases[] = {
        {"{\n  \"savePassPhrase\": \"hunter2-secret\",,\n}", "line 2, column 38: not valid JSON"},
        {"{\"port\": 1e999}", "line 1, column 14: a number out of range"},
        {"{\"hosts\": [[\"hunter2-secret\"]]}", "line 1, column 12: nested deeper than 2 levels"},
        {"[\"hunter2-secret\"]", "is not a JSON object"},
        {std::string(1 << 20, ' ') + "{}", "is larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        support::CapturedLog caseLog;
        folder.WriteSettings(c.text);
        const std::optional<std::string> error = SettingsFile::Check();
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->find((folder.Config() / SettingsFile::FileName).string()), std::string::npos)
            << *error;
        EXPECT_NE(error->find(c.place), std::string::npos) << *error;
        EXPECT_EQ(error->find("hunter2"), std::string::npos) << *error;
        // A getter after a failed check still falls back to its default.
        EXPECT_EQ(SettingsFile::GetInt("port", 5), 5);
    }
    // A readable file can still hold a wrong type for one key, which only the check by key
    // reports. An absent key counts as no error.
    folder.WriteSettings(R"({"savePassPhrase": 42})");
    EXPECT_FALSE(SettingsFile::Check().has_value()) << "the file itself reads";
    EXPECT_TRUE(SettingsFile::CheckString("savePassPhrase").has_value());
    EXPECT_FALSE(SettingsFile::CheckString("absent").has_value());
}

TEST_F(SettingsFileTest, OnlyARegularFileIsRead) {
    std::filesystem::create_directories(folder.Config());
    // /dev/zero has no end, so the reader must look at the link's target and refuse it before
    // reading.
    std::filesystem::create_symlink("/dev/zero", folder.Config() / SettingsFile::FileName);
    SettingsFile::Reload();
    const std::optional<std::string> error = SettingsFile::Check();
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("not a regular file"), std::string::npos) << *error;
}

TEST_F(SettingsFileTest, AMissingFileChecksClean) {
    EXPECT_FALSE(SettingsFile::Check().has_value());
}

TEST_F(SettingsFileTest, TheFileIsReadOnceUntilReloaded) {
    folder.WriteSettings(R"({"name": "first"})");
    EXPECT_EQ(SettingsFile::GetString("name", ""), "first");
    // Written directly, with no reload, so the cached first value must still be served. The
    // temporary stream closes at the end of this statement, which puts the new text on disk before
    // the next read.
    std::ofstream(folder.Config() / SettingsFile::FileName) << R"({"name": "second"})";
    EXPECT_EQ(SettingsFile::GetString("name", ""), "first");
    SettingsFile::Reload();
    EXPECT_EQ(SettingsFile::GetString("name", ""), "second");
}

} // namespace
} // namespace platform
