/*
 * Feeds JSON to the FromJson readers of three record types and checks what comes back. A reader
 * returns a variant: index 0 holds the record and index 1 a text that names the record, the field
 * and the problem. The tests start from JSON that reads well and change one thing, so the reported
 * problem can be tied to that change.
 */
#include "backend/records/backup_record.h"
#include "backend/records/chat_post.h"
#include "backend/records/ranking_entry.h"
#include "backend/records/record_reader.h"

#include <gtest/gtest.h>

namespace {

using backend::Json;

// An empty text stands for a record that was read, which lets a sound record and a faulty one be
// compared in the same way.
std::string ProblemOf(const std::variant<backend::ChatPost, std::string>& read) {
    return std::holds_alternative<std::string>(read) ? std::get<std::string>(read) : "";
}

TEST(ChatPostRecord, AFieldOfTheWrongKindOrSizeMakesThePostInvalid) {
    const Json sound = Json::parse(R"({"userId":"u","name":"Derez","attacks":3,"maxAttacks":4,
        "monsterAssetsName":"Goblin","monsterLevel":2,"message":"hi","postTime":-8585000000000000000,"version":2000})");
    ASSERT_EQ(ProblemOf(backend::ChatPost::FromJson(sound)), "");
    EXPECT_EQ(backend::ChatPost::FromJson(sound).index(), 0u);
    // The round trip must give back equal JSON, so no field may be dropped, renamed or rounded,
    // not even a postTime that needs 64 bits.
    EXPECT_EQ(std::get<backend::ChatPost>(backend::ChatPost::FromJson(sound)).ToJson(), sound);

    // The sizes sit one past their limits: 151 characters against 150, 2147483648 against a 32-bit
    // maximum of 2147483647, and 9223372036854775808, which needs an unsigned literal because it
    // no longer fits a signed 64-bit one.
    const struct {
        const char* key;
        Json value;
        const char* problem;
    } cases[] = {
        {"message", std::string(151, 'x'), "chat post: \"message\" is longer than 150 characters"},
        {"attacks", 2147483648LL, "chat post: \"attacks\" is beyond the 32-bit range"},
        {"attacks", "3", "chat post: \"attacks\" is not a whole number"},
        {"attacks", 3.5, "chat post: \"attacks\" is not a whole number"},
        {"postTime", 9223372036854775808ULL, "chat post: \"postTime\" is beyond the 64-bit range"},
        {"name", 7, "chat post: \"name\" is not a text"},
        {"isAdmin", true, "chat post: \"isAdmin\" is not a field of this record"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps the fault of one case out of the next.
        Json post = sound;
        post[c.key] = c.value;
        EXPECT_EQ(ProblemOf(backend::ChatPost::FromJson(post)), c.problem) << c.key;
    }
    EXPECT_EQ(ProblemOf(backend::ChatPost::FromJson(Json::array())), "chat post: not a JSON object");
}

TEST(ChatPostRecord, AMessageIsMeasuredInCharactersNotBytes) {
    std::string japanese;
    for (int i = 0; i < 150; ++i) {
        japanese += "あ";
    }
    // A post with a message and nothing else is still read, so absent fields are no problem in
    // themselves.
    Json post{{"message", japanese}};
    EXPECT_EQ(backend::ChatPost::FromJson(post).index(), 0u) << "150 characters of 3 bytes each";
    post["message"] = japanese + "あ";
    EXPECT_EQ(backend::ChatPost::FromJson(post).index(), 1u);
    // These are the first two bytes of a three-byte UTF-8 character, so there is no valid count to
    // return.
    EXPECT_EQ(backend::CharacterCount("\xe3\x81"), std::nullopt) << "a cut character";
}

TEST(RankingEntryRecord, ListsAreBoundedAndAMissingWinListStaysMissing) {
    Json entry{{"userId", "u"}, {"decks", Json::array()}};
    const auto read = backend::RankingEntry::FromJson(entry);
    ASSERT_EQ(read.index(), 0u);
    EXPECT_FALSE(std::get<backend::RankingEntry>(read).winList);
    EXPECT_FALSE(std::get<backend::RankingEntry>(read).ToJson().contains("winList"));

    // Nine decks are one more than the list may hold.
    for (int i = 0; i < 9; ++i) {
        entry["decks"].push_back(Json{{"assetsName", "Goblin"}, {"level", 1}});
    }
    EXPECT_EQ(std::get<std::string>(backend::RankingEntry::FromJson(entry)),
              "ranking entry: \"decks\" holds more than 8 elements");
    // A fault inside an element is reported with the list's name in front of the element's own
    // message.
    entry["decks"] = Json::array({Json{{"assetsName", "Goblin"}, {"level", "high"}}});
    EXPECT_EQ(std::get<std::string>(backend::RankingEntry::FromJson(entry)),
              "ranking entry: \"decks\": deck monster: \"level\" is not a whole number");
    // The decks are made valid again, so the number among the texts of winList is the one fault
    // left.
    entry["decks"] = Json::array();
    entry["winList"] = Json::array({"a", 5});
    EXPECT_EQ(backend::RankingEntry::FromJson(entry).index(), 1u);
}

TEST(BackupRecordRecord, TheTokenMustBeABackupCode) {
    EXPECT_EQ(
        backend::BackupRecord::FromJson(Json{{"userId", "u"}, {"token", "aB3xY9"}, {"createdAt", 1}}).index(),
        0u);
    EXPECT_EQ(std::get<std::string>(backend::BackupRecord::FromJson(Json{{"token", "aB3x"}})),
              "backup record: \"token\" is not a code of 6 letters or digits");
}

} // namespace
