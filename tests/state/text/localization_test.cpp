/*
 * Checks how the current language is chosen, stored and used to pick texts. The tests steer it
 * through the LANG variable, the CurrentLang preference or SetCurrentLanguage, then read it back
 * directly or through the text it selects. The second fixture adds JSON tables in a content
 * folder, which LocalizeMaster looks up by key. Order matters: a table already loaded keeps its
 * language until it is refreshed.
 */
#include "state/text/localization.h"
#include "state/text/localize_master.h"
#include "tests/support/captured_log.h"
#include "tests/support/fresh_run.h"
#include "tests/support/memory_preferences.h"
#include "tests/support/temp_content_folder.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    // Both variables outrank LANG in the POSIX locale order, so they are cleared to let the LANG
    // value of a test decide.
    void SetUp() override {
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_MESSAGES");
    }
    // The environment belongs to the whole process, so LANG goes back to a neutral value rather
    // than leaking into later tests.
    void TearDown() override { ::setenv("LANG", "C.UTF-8", 1); }

    support::MemoryPreferences preferences_;
    support::CapturedLog log_;
    support::FreshRun run_;
};

TEST_F(LocalizationTest, DeviceLanguageIsUsedUntilAChoiceIsStored) {
    ::setenv("LANG", "en_US.UTF-8", 1);
    EXPECT_EQ(Localization::CurrentLanguage(), Language::English);
    EXPECT_FALSE(preferences_.HasKey("CurrentLang"));

    // Drops what the first read may have kept, so that the new LANG value is looked at.
    engine::ResetRunStatics();
    ::setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(Localization::CurrentLanguage(), Language::Japanese);
    ::setenv("LANG", "es_ES.UTF-8", 1);
    EXPECT_EQ(Localization::CurrentLanguage(), Language::Spanish) << "the fallback is not cached";

    engine::ResetRunStatics();
    // LANG still says Spanish here, so Chinese can only come from the preference.
    preferences_.SetString("CurrentLang", "ChineseSimplified");
    EXPECT_EQ(Localization::CurrentLanguage(), Language::ChineseSimplified) << "a stored choice wins";
}

TEST_F(LocalizationTest, OnlyOfferedLanguagesCanBeChosen) {
    Localization::SetCurrentLanguage(Language::Spanish);
    EXPECT_EQ(preferences_.GetString("CurrentLang"), "Spanish");
    // Both calls must leave the current language and the stored name as they were; 12 is cast in
    // to stand for a number with no offered language.
    Localization::SetCurrentLanguage(Language::Unknown);
    Localization::SetCurrentLanguage(static_cast<Language>(12));
    EXPECT_EQ(Localization::CurrentLanguage(), Language::Spanish);
    EXPECT_EQ(preferences_.GetString("CurrentLang"), "Spanish");
}

TEST_F(LocalizationTest, TextListsPickTheCurrentLanguage) {
    Localization::SetCurrentLanguage(Language::English);
    auto titles = Localization::LangTitle::Create();
    ASSERT_EQ(titles.size(), 4u);
    EXPECT_EQ(titles[0].language, Language::Japanese);
    // Index 1 is the English entry, as the lookup below confirms.
    titles[1].title = "Goblin";
    EXPECT_EQ(Localization::Get(titles), "Goblin");
    // With the English entry gone, the lookup logs and gives an empty text instead of falling back
    // to another language.
    titles.erase(titles.begin() + 1);
    EXPECT_EQ(Localization::Get(titles), "");
    EXPECT_TRUE(log_.Contains("想定外のmessagesが送られてきた。="));

    std::vector<Localization::OneLine> oneLines = Localization::OneLine::Create();
    std::vector<Localization::MultiLine> multiLines = Localization::MultiLine::Create();
    // The two kinds differ on an unknown key: single-line gives an empty text, multi-line a dash.
    EXPECT_EQ(Localization::OneLine::Get("Missing", oneLines), "");
    EXPECT_EQ(Localization::MultiLine::Get("Missing", multiLines), "-");
}

class LocalizeMasterTest : public LocalizationTest {
protected:
    void SetUp() override {
        LocalizationTest::SetUp();
        // The second GoldNotEnough has no texts, so a lookup that used it instead of the first
        // could not give the expected title.
        content_.Write("Resources/Localize/System", R"({
            "oneLine": [{"key": "GoldNotEnough", "LCValue": [
                {"language": "Japanese", "title": "ゴールドが足りません"},
                {"language": "English", "title": "Not enough gold"},
                {"language": "Spanish", "title": "Falta oro"},
                {"language": "ChineseSimplified", "title": "金币不足"}]},
                {"key": "GoldNotEnough", "LCValue": []}],
            "multiLine": [{"key": "MineMax", "LCValue": [
                {"language": "Japanese", "message": "鉱山 %1"},
                {"language": "English", "message": "Mine full: %1"},
                {"language": "Spanish", "message": "Mina %1"},
                {"language": "ChineseSimplified", "message": "矿山 %1"}]}]})");
        // Valid JSON of the wrong shape: a number where the list of entries belongs.
        content_.Write("Resources/Localize/Equip", R"({"oneLine": 3})");
    }

    support::TempContentFolder content_;
};

TEST_F(LocalizeMasterTest, TablesKeepTheirLanguageUntilRefreshed) {
    Localization::SetCurrentLanguage(Language::Japanese);
    EXPECT_EQ(LocalizeMaster::System().Get("GoldNotEnough"), "ゴールドが足りません");
    EXPECT_TRUE(log_.Contains("Duplicate text key")) << "the first of two equal keys is kept";
    // Changing the language does not touch the loaded table, so the Japanese text stays until
    // ReflashAll.
    Localization::SetCurrentLanguage(Language::English);
    EXPECT_EQ(LocalizeMaster::System().Get("GoldNotEnough"), "ゴールドが足りません");
    LocalizeMaster::ReflashAll();
    EXPECT_EQ(LocalizeMaster::System().Get("GoldNotEnough"), "Not enough gold");
    // The argument fills %1; without arguments the placeholder stays in the text.
    EXPECT_EQ(LocalizeMaster::System().Get("MineMax", {"18.6K"}), "Mine full: 18.6K");
    EXPECT_EQ(LocalizeMaster::System().Get("MineMax"), "Mine full: %1");
    // A global key is the table name, a dot and the key within that table. An unknown table gives
    // an empty text.
    EXPECT_EQ(LocalizeMaster::GetGlobal("System.GoldNotEnough"), "Not enough gold");
    EXPECT_EQ(LocalizeMaster::GetGlobal("Other.GoldNotEnough"), "");
    EXPECT_EQ(LocalizeMaster::System().Get("Missing"), "");
}

TEST_F(LocalizeMasterTest, MissingOrMalformedTablesAreEmpty) {
    EXPECT_EQ(LocalizeMaster::Equip().Get("Normal"), "");
    EXPECT_TRUE(log_.Contains("Text table unreadable"));
    // The fixture writes no Help table, so this covers the absent resource, logged differently
    // from the malformed one above.
    EXPECT_EQ(LocalizeMaster::Help().Get("Anything"), "");
    EXPECT_TRUE(log_.Contains("Built-in resource not found: Localize/Help"));
}

} // namespace
