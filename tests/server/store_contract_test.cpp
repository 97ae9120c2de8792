/*
 * Runs one set of behaviour tests against two storage backends, SQLite in a temporary folder and
 * PostgreSQL in a test database. The test parameter is a factory: SetUp calls it to build a new
 * home, adds two accounts, and the tests then reach the backend through the backend::Store
 * interface alone. Times are passed in as tick counts, so no test sleeps or reads a clock. A
 * backend that differs from the other fails under its own suite prefix.
 */
#include "backend/postgres/postgres_store.h"
#include "backend/store/sqlite_store.h"
#include "tests/support/backend/test_database.h"
#include "tests/support/temp_folder.h"

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

using backend::Refusal;

// One tick is 100 nanoseconds, so ten million make a second.
constexpr std::int64_t Second = 10'000'000;
// A fixed present; ages and delays are written as offsets from it.
constexpr std::int64_t Now = 639'000'000'000'000'000;

// A store of one kind with what it stands on.
struct StoreHome {
    // Homes are deleted through a unique_ptr to this base, so the destructor must be virtual for
    // the store and its folder or database to be cleaned up.
    virtual ~StoreHome() = default;
    virtual backend::Store& Store() = 0;
};

struct SqliteHome final : StoreHome {
    std::filesystem::path folder = support::MakeTempFolder("castle-cards-store-");
    // Must stay below folder: members are built in declaration order and the path comes from it.
    backend::SqliteStore store{folder / "online.sqlite"};
    ~SqliteHome() override { std::filesystem::remove_all(folder); }
    backend::Store& Store() override { return store; }
};

struct PostgresHome final : StoreHome {
    support::TestDatabase database;
    // Declared after database, whose connection string it needs, and therefore destroyed before
    // it.
    backend::PostgresStore store{database.Conninfo()};
    backend::Store& Store() override { return store; }
};

using HomeFactory = std::unique_ptr<StoreHome> (*)();
std::unique_ptr<StoreHome> MakeSqlite() {
    return std::make_unique<SqliteHome>();
}
std::unique_ptr<StoreHome> MakePostgres() {
    return std::make_unique<PostgresHome>();
}

class StoreContract : public testing::TestWithParam<HomeFactory> {
protected:
    void SetUp() override {
        // The parameter is a function pointer rather than a home, so a store is opened when a test
        // starts and not when the suites are registered.
        home_ = GetParam()();
        // The backup test counts exactly these two accounts, so adding another here changes its
        // result.
        store().AddAccount("account-a", "hash-a", Now);
        store().AddAccount("account-b", "hash-b", Now);
    }
    backend::Store& store() { return home_->Store(); }

    // The key doubles as the message text. postTicks is the post's own time, by which a room is
    // trimmed; now is the time against which the 14-second interval is measured. The final 100 is
    // the number of posts the room keeps.
    static backend::ChatPostAddition Post(std::string account, std::string key, std::int64_t postTicks,
                                          std::int64_t now) {
        backend::ChatPost post;
        post.userId = "user-" + account;
        post.message = key;
        post.postTime = postTicks;
        return {std::move(account), "English_Global", std::move(key), post, postTicks, now, 14 * Second, 100};
    }
    static backend::RankingEntry Entry(std::string userId, int attacks, int maxAttacks) {
        backend::RankingEntry entry;
        entry.userId = std::move(userId);
        entry.attacks = attacks;
        entry.maxAttacks = maxAttacks;
        // Fixed nested data, so that comparing an entry read back also covers its lists.
        entry.winList = std::vector<std::string>{"x", "y"};
        entry.decks = {{"Goblin", 3}, {"Dragon", 7}};
        return entry;
    }

    std::unique_ptr<StoreHome> home_;
};

TEST_P(StoreContract, ARoomKeepsItsHundredNewestPostsByTheirOwnTime) {
    // 130 posts from 130 accounts; post i is i seconds old, written oldest last.
    for (int i = 0; i < 130; ++i) {
        // A new account for each post keeps the posting interval from refusing any of them.
        const std::string account = "poster-" + std::to_string(i);
        store().AddAccount(account, "hash", Now);
        const auto added =
            store().AddChatPost(Post(account, "key-" + std::to_string(1000 + i), Now - i * Second, Now));
        // Alternative 0 means the post was added. Posts 100 to 129 must report this too, although
        // they are older than the hundred already held.
        ASSERT_EQ(added.index(), 0u) << i;
    }
    const auto posts = store().ChatPosts("English_Global", 0);
    ASSERT_EQ(posts.size(), 100u);
    for (const auto& stored : posts) {
        // Survivors are posts 0 to 99, with keys 1000 to 1099. Trimming by arrival would instead
        // keep 1030 to 1129.
        EXPECT_LT(std::stoi(stored.key.substr(4)), 1100) << "only the newest hundred stay: " << stored.key;
    }
    EXPECT_TRUE(std::ranges::is_sorted(posts, {}, &backend::StoredChatPost::sequence));
    // Index 49 is the fiftieth post, and the given sequence is excluded, so indices 50 to 99
    // remain.
    EXPECT_EQ(store().ChatPosts("English_Global", posts[49].sequence).size(), 50u)
        << "resumed after a sequence";
}

TEST_P(StoreContract, AnAccountPostsOncePerIntervalEvenFromManyThreadsAtOnce) {
    std::atomic<int> added = 0;
    std::atomic<int> tooSoon = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&, i] {
            // Keys differ between threads, so the interval is what refuses seven of them, not a
            // taken key.
            const auto outcome = store().AddChatPost(Post("account-a", "key-" + std::to_string(i), Now, Now));
            (outcome.index() == 0 ? added : tooSoon)++;
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(added, 1);
    EXPECT_EQ(tooSoon, 7);
    // Only now moves in these two calls. After 13 seconds the account is still refused; exactly 14
    // seconds is enough.
    EXPECT_EQ(std::get<Refusal>(store().AddChatPost(Post("account-a", "key-x", Now, Now + 13 * Second))),
              Refusal::TooSoon);
    EXPECT_EQ(store().AddChatPost(Post("account-a", "key-y", Now, Now + 14 * Second)).index(), 0u);
    // account-b has not posted yet, so the interval cannot refuse it. key-y belongs to a post of
    // account-a, which shows that keys are not counted per account.
    EXPECT_EQ(std::get<Refusal>(store().AddChatPost(Post("account-b", "key-y", Now, Now + 60 * Second))),
              Refusal::KeyTaken);
}

TEST_P(StoreContract, TheBoardKeepsItsHundredStrongestEntries) {
    for (int i = 0; i < 105; ++i) {
        // The limit is 100 entries, and a cutoff of 0 makes no entry too old, so strength alone
        // decides who leaves.
        store().PutRankingEntry(Entry("user-" + std::to_string(i), i % 50, i), Now + i, 100, 0);
    }
    const auto entries = store().RankingEntries();
    ASSERT_EQ(entries.size(), 100u);
    // Entries rank by attacks, then by maxAttacks. Users 0, 50 and 100 have 0 attacks; users 1, 51
    // and 101 have 1, and of these 101 stays because its maxAttacks is highest.
    for (const std::string gone : {"user-0", "user-50", "user-100", "user-1", "user-51"}) {
        EXPECT_FALSE(store().FindRankingEntry(gone)) << gone << " was among the weakest";
    }
    EXPECT_EQ(*store().FindRankingEntry("user-104"), Entry("user-104", 4, 104)) << "read back whole";
    store().PutRankingEntry(Entry("user-104", 49, 104), Now, 100, 0);
    EXPECT_EQ(store().FindRankingEntry("user-104")->attacks, 49) << "a new post replaces the entry";
    EXPECT_EQ(store().RankingEntries().size(), 100u);
}

TEST_P(StoreContract, AnEntryNotPostedFor100DaysLeavesOnceItIsNoLongerAmongTheNewest) {
    constexpr std::int64_t Day = 86'400 * Second;
    const auto put = [&](const std::string& userId, int attacks, std::int64_t daysAgo) {
        // Keeps 3 entries with a cutoff 100 days back; daysAgo sets when the entry was posted.
        store().PutRankingEntry(Entry(userId, attacks, 1), Now - daysAgo * Day, 3, Now - 100 * Day);
    };
    const auto board = [&] {
        std::vector<std::string> ids;
        for (const auto& entry : store().RankingEntries()) {
            ids.push_back(entry.userId);
        }
        return ids;
    };
    put("strong-oldest", 90, 300);
    put("strong-old", 80, 200);
    put("weak-1", 1, 99);
    // The board is listed by user id, not by strength: strong-old with 80 attacks precedes
    // strong-oldest with 90.
    EXPECT_EQ(board(), (std::vector<std::string>{"strong-old", "strong-oldest", "weak-1"}))
        << "among the newest, an old entry stays";
    put("weak-2", 2, 1);
    // The newest three are now weak-2, weak-1 and strong-old. strong-oldest is outside them and
    // past the cutoff, so it goes despite having the most attacks.
    EXPECT_EQ(board(), (std::vector<std::string>{"strong-old", "weak-1", "weak-2"}));
    put("weak-3", 3, 0);
    EXPECT_EQ(board(), (std::vector<std::string>{"weak-1", "weak-2", "weak-3"}))
        << "the strongest 3 would have kept the old entries";
}

TEST_P(StoreContract, AGrantIsTakenByExactlyOneOfManyTakers) {
    EXPECT_EQ(store().AddGrant("user-a", 2'000'000'000), 2'000'000'000);
    // The sum of 4'000'000'000 does not fit a 32-bit int, so the total stops at the largest one.
    EXPECT_EQ(store().AddGrant("user-a", 2'000'000'000), 2'147'483'647) << "grants add up and saturate";
    std::atomic<int> taken = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&] {
            if (store().TakeGrant("user-a")) {
                ++taken;
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(store().Grant("user-a"));
}

TEST_P(StoreContract, ABindingHoldsUntilAClaimMovesIt) {
    EXPECT_EQ(store().BindUser("user-1", "account-a"), "account-a");
    EXPECT_EQ(store().BindUser("user-1", "account-b"), "account-a") << "the first binding holds";
    // The result is an optional refusal, so false means the record was accepted.
    ASSERT_FALSE(
        store().AddBackupRecord({"key-1", {"user-1", "Ab3dE9", Now}}, Now, Now - 3 * 86400 * Second));
    // A new key with a used code is refused, and so is a used key with a new code; both must be
    // unique.
    EXPECT_EQ(store().AddBackupRecord({"key-2", {"user-1", "Ab3dE9", Now}}, Now, 0), Refusal::TokenTaken);
    EXPECT_EQ(store().AddBackupRecord({"key-1", {"user-1", "Zz0000", Now}}, Now, 0), Refusal::KeyTaken);
    EXPECT_EQ(store().CodeOwner("Ab3dE9"), "user-1");
    // The explicit length keeps the leading zero byte, which would otherwise end the string at
    // once. The byte 0xff is never valid UTF-8, so storing archives as text would fail here.
    const std::string bytes("\0zip\xff", 5);
    store().PutArchive("Ab3dE9", bytes, Now);
    EXPECT_EQ(store().Archive("Ab3dE9"), bytes) << "bytes come back as they went";
    // Records are found through the user's binding, and user-1 is still bound to account-a.
    EXPECT_EQ(store().BackupRecordsOf("account-a").size(), 1u);
    EXPECT_TRUE(store().BackupRecordsOf("account-b").empty());

    // A claim rebinds the user to the claiming account and removes both the archive and its
    // record.
    EXPECT_TRUE(store().ClaimArchive("Ab3dE9", "account-b"));
    EXPECT_EQ(store().BindUser("user-1", "account-a"), "account-b");
    EXPECT_FALSE(store().Archive("Ab3dE9"));
    EXPECT_FALSE(store().FindBackupRecord("key-1"));
    EXPECT_FALSE(store().ClaimArchive("Ab3dE9", "account-a")) << "a code is claimed once";
}

TEST_P(StoreContract, BackupsOlderThanTheirLifetimeGoWithTheNextRecord) {
    ASSERT_FALSE(store().AddBackupRecord({"key-old", {"user-1", "Old111", Now}}, Now, 0));
    store().PutArchive("Old111", "old", Now);
    const std::int64_t later = Now + 4 * 86400 * Second;
    ASSERT_FALSE(
        store().AddBackupRecord({"key-new", {"user-2", "New222", later}}, later, later - 3 * 86400 * Second));
    EXPECT_FALSE(store().FindBackupRecord("key-old"));
    EXPECT_FALSE(store().Archive("Old111"));
    EXPECT_TRUE(store().FindBackupRecord("key-new"));
    const auto counts = store().Counts();
    EXPECT_EQ(counts.backupRecords, 1);
    EXPECT_EQ(counts.accounts, 2);
}

TEST_P(StoreContract, TheOperatorsBanListHoldsEachIdOnce) {
    EXPECT_TRUE(store().AddBan("user-2", Now));
    EXPECT_FALSE(store().AddBan("user-2", Now));
    EXPECT_TRUE(store().AddBan("user-1", Now));
    // The list is sorted by id: user-2 was banned first but comes second.
    EXPECT_EQ(store().Bans(), (std::vector<std::string>{"user-1", "user-2"}));
    EXPECT_TRUE(store().RemoveBan("user-2"));
    EXPECT_FALSE(store().RemoveBan("user-2"));
}

// A constant suffix is enough because each suite has one value; names within a suite must be
// unique.
std::string Named(const testing::TestParamInfo<HomeFactory>&) {
    return "Store";
}
INSTANTIATE_TEST_SUITE_P(Sqlite, StoreContract, testing::Values(&MakeSqlite), Named);
INSTANTIATE_TEST_SUITE_P(Postgres, StoreContract, testing::Values(&MakePostgres), Named);

} // namespace
