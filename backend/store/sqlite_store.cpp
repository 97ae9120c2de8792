/*
 * Keeps accounts, user bindings, bans, grants, chat posts, ranking entries and backups in one
 * SQLite file. The constructor brings the schema up to date before any other call; after that,
 * each operation holds mutex_ while it uses the shared connection, and the Select helpers rely on
 * their caller's lock. Operations that check and then write, or touch several tables, run in a
 * transaction, so a thrown StoreError leaves none of their changes behind. Expected refusals are
 * returned as values instead of thrown.
 */
#include "backend/store/sqlite_store.h"

#include "backend/store/ranking_columns.h"
#include "backend/store/record_columns.h"

#include <array>
#include <string_view>

namespace backend {
namespace {

using Value = SqliteConnection::Value;
using Row = SqliteConnection::Row;

// Each step brings the schema from its index to the next version; a released step never changes.
constexpr std::array<std::string_view, 1> Migrations{
    R"sql(
CREATE TABLE accounts(id TEXT PRIMARY KEY, secret_hash TEXT NOT NULL, created_at INTEGER NOT NULL,
                      last_post_at INTEGER);
CREATE TABLE user_bindings(user_id TEXT PRIMARY KEY, account_id TEXT NOT NULL REFERENCES accounts(id));
CREATE TABLE ban_list(user_id TEXT PRIMARY KEY, banned_at INTEGER NOT NULL);
CREATE TABLE prayer_grants(user_id TEXT PRIMARY KEY, prayers INTEGER NOT NULL);
CREATE TABLE chat_posts(seq INTEGER PRIMARY KEY AUTOINCREMENT, room TEXT NOT NULL, push_key TEXT NOT NULL,
                        user_id TEXT NOT NULL, name TEXT NOT NULL, attacks INTEGER NOT NULL,
                        max_attacks INTEGER NOT NULL, monster_assets_name TEXT NOT NULL,
                        monster_level INTEGER NOT NULL, message TEXT NOT NULL, post_time INTEGER NOT NULL,
                        post_ticks INTEGER NOT NULL, version INTEGER NOT NULL, UNIQUE(room, push_key));
CREATE TABLE ranking_entries(user_id TEXT PRIMARY KEY, name TEXT NOT NULL, castle_level INTEGER NOT NULL,
                             attacks INTEGER NOT NULL, max_attacks INTEGER NOT NULL,
                             monster_assets_name TEXT NOT NULL, monster_level INTEGER NOT NULL, win_list TEXT,
                             post_time INTEGER NOT NULL, post_ticks INTEGER NOT NULL, decks TEXT NOT NULL,
                             version INTEGER NOT NULL);
CREATE TABLE backup_records(push_key TEXT PRIMARY KEY, user_id TEXT NOT NULL, token TEXT NOT NULL UNIQUE,
                            created_at INTEGER NOT NULL, stored_at INTEGER NOT NULL);
CREATE TABLE backup_archives(token TEXT PRIMARY KEY, bytes BLOB NOT NULL, stored_at INTEGER NOT NULL);
)sql",
};

// Binds an absent text as SQL NULL, which keeps it apart from an empty string.
Value Optional(const std::optional<std::string>& text) {
    return text ? Value(*text) : Value(nullptr);
}

} // namespace

SqliteStore::SqliteStore(const std::filesystem::path& file) : connection_(file) {
    Migrate();
}

void SqliteStore::Migrate() {
    // A new file reports version 0, so every step runs; a file at version 1 starts the loop at 1
    // and, with one migration, runs none.
    const auto version = static_cast<std::size_t>(connection_.Int("PRAGMA user_version").value_or(0));
    connection_.Transaction([&] {
        for (std::size_t step = version; step < Migrations.size(); ++step) {
            connection_.Script(Migrations[step]);
        }
        connection_.Script("PRAGMA user_version = " + std::to_string(Migrations.size()));
    });
}

// An id that is already present breaks the primary key and throws StoreError; nothing is
// overwritten.
void SqliteStore::AddAccount(std::string_view accountId, std::string_view secretHash, std::int64_t nowTicks) {
    std::lock_guard lock(mutex_);
    connection_.Run("INSERT INTO accounts(id, secret_hash, created_at) VALUES (?1, ?2, ?3)",
                    {std::string(accountId), std::string(secretHash), nowTicks});
}

std::optional<std::string> SqliteStore::SecretHash(std::string_view accountId) {
    std::lock_guard lock(mutex_);
    std::optional<std::string> hash;
    connection_.Run("SELECT secret_hash FROM accounts WHERE id = ?1", {std::string(accountId)},
                    [&](const Row& row) { hash = row.Text(0); });
    return hash;
}

// The first binding wins: the insert does nothing for a bound user, and the read then returns
// whoever owns it. With u1 bound to A, a call for u1 and B returns A, so the caller must compare
// the result with its own account. A new binding needs an existing account, or the foreign key
// makes it throw.
std::string SqliteStore::BindUser(std::string_view userId, std::string_view accountId) {
    std::lock_guard lock(mutex_);
    std::string owner;
    connection_.Transaction([&] {
        connection_.Run(
            "INSERT INTO user_bindings(user_id, account_id) VALUES (?1, ?2) ON CONFLICT DO NOTHING",
            {std::string(userId), std::string(accountId)});
        connection_.Run("SELECT account_id FROM user_bindings WHERE user_id = ?1", {std::string(userId)},
                        [&](const Row& row) { owner = row.Text(0); });
    });
    return owner;
}

std::vector<std::string> SqliteStore::Bans() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> ids;
    connection_.Run("SELECT user_id FROM ban_list ORDER BY user_id", {},
                    [&](const Row& row) { ids.push_back(row.Text(0)); });
    return ids;
}

// True only when the ban is new; a repeated ban changes no row and keeps its first banned_at.
bool SqliteStore::AddBan(std::string_view userId, std::int64_t nowTicks) {
    std::lock_guard lock(mutex_);
    return connection_.Run("INSERT INTO ban_list(user_id, banned_at) VALUES (?1, ?2) ON CONFLICT DO NOTHING",
                           {std::string(userId), nowTicks}) > 0;
}

bool SqliteStore::RemoveBan(std::string_view userId) {
    std::lock_guard lock(mutex_);
    return connection_.Run("DELETE FROM ban_list WHERE user_id = ?1", {std::string(userId)}) > 0;
}

std::optional<std::int64_t> SqliteStore::Grant(std::string_view userId) {
    std::lock_guard lock(mutex_);
    return connection_.Int("SELECT prayers FROM prayer_grants WHERE user_id = ?1", {std::string(userId)});
}

// Reads and removes the grant in a single statement, so the same grant cannot be handed out twice:
// a second call finds no row and returns nothing.
std::optional<std::int64_t> SqliteStore::TakeGrant(std::string_view userId) {
    std::lock_guard lock(mutex_);
    return connection_.Int("DELETE FROM prayer_grants WHERE user_id = ?1 RETURNING prayers",
                           {std::string(userId)});
}

// Adds to an existing grant and returns the new total. In the update, the bare prayers is the
// stored number and excluded.prayers the one passed in. SQLite adds in 64 bits and the result is
// then clamped to the int range, so 2147483647 plus 5 stays 2147483647.
std::int64_t SqliteStore::AddGrant(std::string_view userId, int prayers) {
    std::lock_guard lock(mutex_);
    return connection_
        .Int("INSERT INTO prayer_grants(user_id, prayers) VALUES (?1, ?2) ON CONFLICT(user_id) DO UPDATE SET "
             "prayers = max(-2147483648, min(2147483647, prayers + excluded.prayers)) RETURNING prayers",
             {std::string(userId), std::int64_t{prayers}})
        .value_or(prayers);
}

// The condition is pasted into the SQL, so it must be fixed text from this class, with outside
// values passed as parameters. The caller holds mutex_. Rows come in order of sequence, oldest
// insertion first.
std::vector<StoredChatPost> SqliteStore::SelectChatPosts(std::string_view where,
                                                         const std::vector<Value>& parameters) {
    std::vector<StoredChatPost> posts;
    connection_.Run("SELECT " + std::string(record_columns::Chat) + " FROM chat_posts WHERE " +
                        std::string(where) + " ORDER BY seq",
                    parameters, [&](const Row& row) { posts.push_back(record_columns::ChatPostOf(row)); });
    return posts;
}

// The bound is exclusive, so a reader passes the last sequence it has seen. Sequences start at 1,
// which makes 0 ask for the whole room.
std::vector<StoredChatPost> SqliteStore::ChatPosts(std::string_view room, std::int64_t afterSequence) {
    std::lock_guard lock(mutex_);
    return SelectChatPosts("room = ?1 AND seq > ?2", {std::string(room), afterSequence});
}

std::optional<StoredChatPost> SqliteStore::FindChatPost(std::string_view room, std::string_view key) {
    std::lock_guard lock(mutex_);
    auto posts = SelectChatPosts("room = ?1 AND push_key = ?2", {std::string(room), std::string(key)});
    // The table's UNIQUE(room, push_key) allows one match at most.
    return posts.empty() ? std::nullopt : std::optional(std::move(posts.front()));
}

// Checks the key, then the pace, then inserts and trims, all in one transaction. The outcome
// starts as KeyTaken, so the first early return needs no assignment.
std::variant<StoredChatPost, Refusal> SqliteStore::AddChatPost(const ChatPostAddition& addition) {
    std::lock_guard lock(mutex_);
    std::variant<StoredChatPost, Refusal> outcome = Refusal::KeyTaken;
    connection_.Transaction([&] {
        // Comes before the pace update so that resending a key already stored does not use up the
        // account's interval.
        if (connection_.Int("SELECT 1 FROM chat_posts WHERE room = ?1 AND push_key = ?2",
                            {addition.room, addition.key})) {
            return;
        }
        // Test and stamp in one statement: the time moves forward only if the account may post.
        // With now 1000 and an interval of 300 the limit is 700, so a last post at 700 passes and
        // one at 701 is refused. An account without posts has NULL and passes; an unknown account
        // matches no row and is also refused as TooSoon.
        if (connection_.Run("UPDATE accounts SET last_post_at = ?2 WHERE id = ?1 AND "
                            "(last_post_at IS NULL OR last_post_at <= ?3)",
                            {addition.accountId, addition.nowTicks,
                             addition.nowTicks - addition.minIntervalTicks}) == 0) {
            outcome = Refusal::TooSoon;
            return;
        }
        const ChatPost& post = addition.post;
        connection_.Run("INSERT INTO chat_posts(room, push_key, user_id, name, attacks, max_attacks, "
                        "monster_assets_name, monster_level, message, post_time, post_ticks, version) VALUES "
                        "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)",
                        {addition.room, addition.key, post.userId, post.name, std::int64_t{post.attacks},
                         std::int64_t{post.maxAttacks}, post.monsterAssetsName,
                         std::int64_t{post.monsterLevel}, post.message, post.postTime, addition.postTicks,
                         std::int64_t{post.version}});
        // The seq column is the table's rowid, so this is the sequence just given. It must be read
        // before any other insert on this connection.
        const std::int64_t sequence = connection_.Int("SELECT last_insert_rowid()").value_or(0);
        // Keeps the newest posts of this room by post_ticks, the higher sequence winning a tie:
        // with keep 2 and ticks 10, 20 and 30, the post at 10 goes. Other rooms are untouched. The
        // new post can itself be the one removed when its ticks are the oldest, and it is still
        // returned as stored.
        connection_.Run(
            "DELETE FROM chat_posts WHERE room = ?1 AND seq NOT IN (SELECT seq FROM chat_posts WHERE "
            "room = ?1 ORDER BY post_ticks DESC, seq DESC LIMIT ?2)",
            {addition.room, static_cast<std::int64_t>(addition.keep)});
        outcome = StoredChatPost{sequence, addition.key, post};
    });
    return outcome;
}

void SqliteStore::DeleteChatPost(std::string_view room, std::string_view key) {
    std::lock_guard lock(mutex_);
    connection_.Run("DELETE FROM chat_posts WHERE room = ?1 AND push_key = ?2",
                    {std::string(room), std::string(key)});
}

// Works like SelectChatPosts, with the same demands on the condition and the lock. The order is by
// user id, not by rank.
std::vector<RankingEntry> SqliteStore::SelectRankingEntries(std::string_view where,
                                                            const std::vector<Value>& parameters) {
    std::vector<RankingEntry> entries;
    connection_.Run("SELECT " + std::string(record_columns::Ranking) + " FROM ranking_entries WHERE " +
                        std::string(where) + " ORDER BY user_id",
                    parameters,
                    [&](const Row& row) { entries.push_back(record_columns::RankingEntryOf(row)); });
    return entries;
}

std::vector<RankingEntry> SqliteStore::RankingEntries() {
    std::lock_guard lock(mutex_);
    // The condition 1 is true for each row, so the whole table is read.
    return SelectRankingEntries("1", {});
}

std::optional<RankingEntry> SqliteStore::FindRankingEntry(std::string_view userId) {
    std::lock_guard lock(mutex_);
    auto entries = SelectRankingEntries("user_id = ?1", {std::string(userId)});
    return entries.empty() ? std::nullopt : std::optional(std::move(entries.front()));
}

// Stores the entry as the user's only row, then trims twice in the same transaction, so other
// connections never see the table between the steps. The new entry takes part in both trims and
// may be gone when the call returns.
void SqliteStore::PutRankingEntry(const RankingEntry& entry, std::int64_t postTicks, std::size_t keep,
                                  std::int64_t staleBeforeTicks) {
    std::lock_guard lock(mutex_);
    connection_.Transaction([&] {
        connection_.Run(
            "INSERT OR REPLACE INTO ranking_entries(user_id, name, castle_level, attacks, max_attacks, "
            "monster_assets_name, monster_level, win_list, post_time, post_ticks, decks, version) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)",
            {entry.userId, entry.name, std::int64_t{entry.castleLeve}, std::int64_t{entry.attacks},
             std::int64_t{entry.maxAttacks}, entry.monsterAssetsName, std::int64_t{entry.monsterLevel},
             Optional(ranking_columns::WinList(entry)), entry.postTime, postTicks,
             ranking_columns::Decks(entry), std::int64_t{entry.version}});
        // Removes an entry only if it is both stale and outside the most recent ones. With keep 2,
        // a stale limit of 100 and ticks 50, 60 and 120, the entry at 50 goes, while 60 stays as
        // the second newest. A table with no more than keep rows loses nothing here.
        connection_.Run(
            "DELETE FROM ranking_entries WHERE post_ticks < ?2 AND user_id NOT IN (SELECT user_id "
            "FROM ranking_entries ORDER BY post_ticks DESC, user_id LIMIT ?1)",
            {static_cast<std::int64_t>(keep), staleBeforeTicks});
        // Runs after the stale entries are gone, so they cannot take a place among the best. Ties
        // on attacks fall to max_attacks, then to the earlier post, then to the user id, which
        // makes the cut repeatable.
        connection_.Run(
            "DELETE FROM ranking_entries WHERE user_id NOT IN (SELECT user_id FROM ranking_entries "
            "ORDER BY attacks DESC, max_attacks DESC, post_ticks ASC, user_id LIMIT ?1)",
            {static_cast<std::int64_t>(keep)});
    });
}

void SqliteStore::DeleteRankingEntry(std::string_view userId) {
    std::lock_guard lock(mutex_);
    connection_.Run("DELETE FROM ranking_entries WHERE user_id = ?1", {std::string(userId)});
}

std::vector<StoredBackupRecord> SqliteStore::SelectBackupRecords(std::string_view where,
                                                                 const std::vector<Value>& parameters) {
    std::vector<StoredBackupRecord> records;
    connection_.Run("SELECT " + std::string(record_columns::Backup) + " FROM backup_records WHERE " +
                        std::string(where) + " ORDER BY push_key",
                    parameters,
                    [&](const Row& row) { records.push_back(record_columns::BackupRecordOf(row)); });
    return records;
}

// Records hold a user id, not an account, so ownership is looked up through the bindings. When
// ClaimArchive moves a user to another account, that user's remaining records follow.
std::vector<StoredBackupRecord> SqliteStore::BackupRecordsOf(std::string_view accountId) {
    std::lock_guard lock(mutex_);
    return SelectBackupRecords("user_id IN (SELECT user_id FROM user_bindings WHERE account_id = ?1)",
                               {std::string(accountId)});
}

std::optional<StoredBackupRecord> SqliteStore::FindBackupRecord(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto records = SelectBackupRecords("push_key = ?1", {std::string(key)});
    return records.empty() ? std::nullopt : std::optional(std::move(records.front()));
}

// Clears expired backups before testing for duplicates, so an expired key or token can be used
// again. The clearing is committed even when the new record is refused. If both key and token are
// taken, the answer is KeyTaken.
std::optional<Refusal> SqliteStore::AddBackupRecord(const StoredBackupRecord& record, std::int64_t nowTicks,
                                                    std::int64_t expiredBeforeTicks) {
    std::lock_guard lock(mutex_);
    std::optional<Refusal> refusal;
    connection_.Transaction([&] {
        // Archives go first because the subquery finds them through the expired records, which the
        // next statement deletes. An archive is removed for its own age or for that of its record.
        // Age is measured by stored_at, the time passed in by the caller, not by the record's
        // created_at.
        connection_.Run("DELETE FROM backup_archives WHERE stored_at < ?1 OR token IN (SELECT token FROM "
                        "backup_records WHERE stored_at < ?1)",
                        {expiredBeforeTicks});
        connection_.Run("DELETE FROM backup_records WHERE stored_at < ?1", {expiredBeforeTicks});
        if (connection_.Int("SELECT 1 FROM backup_records WHERE push_key = ?1", {record.key})) {
            refusal = Refusal::KeyTaken;
        } else if (connection_.Int("SELECT 1 FROM backup_records WHERE token = ?1", {record.record.token})) {
            refusal = Refusal::TokenTaken;
        } else {
            connection_.Run(
                "INSERT INTO backup_records(push_key, user_id, token, created_at, stored_at) VALUES "
                "(?1, ?2, ?3, ?4, ?5)",
                {record.key, record.record.userId, record.record.token, record.record.createdAt, nowTicks});
        }
    });
    return refusal;
}

// Removes only the record; an archive stored under its token stays until it is deleted, claimed or
// expired.
void SqliteStore::DeleteBackupRecord(std::string_view key) {
    std::lock_guard lock(mutex_);
    connection_.Run("DELETE FROM backup_records WHERE push_key = ?1", {std::string(key)});
}

// Tokens are unique among the records, so at most one row sets the owner.
std::optional<std::string> SqliteStore::CodeOwner(std::string_view token) {
    std::lock_guard lock(mutex_);
    std::optional<std::string> owner;
    connection_.Run("SELECT user_id FROM backup_records WHERE token = ?1", {std::string(token)},
                    [&](const Row& row) { owner = row.Text(0); });
    return owner;
}

// A second upload under the same token replaces the bytes and renews stored_at, so the archive's
// own age counts from the last upload. No record is required for the token here.
void SqliteStore::PutArchive(std::string_view token, const std::string& bytes, std::int64_t nowTicks) {
    std::lock_guard lock(mutex_);
    connection_.Run("INSERT OR REPLACE INTO backup_archives(token, bytes, stored_at) VALUES (?1, ?2, ?3)",
                    {std::string(token), SqliteConnection::Blob{bytes}, nowTicks});
}

// Row::Text returns raw bytes with their length, which suits binary data as well. An empty archive
// gives an empty string, while a missing one gives no value.
std::optional<std::string> SqliteStore::Archive(std::string_view token) {
    std::lock_guard lock(mutex_);
    std::optional<std::string> bytes;
    connection_.Run("SELECT bytes FROM backup_archives WHERE token = ?1", {std::string(token)},
                    [&](const Row& row) { bytes = row.Text(0); });
    return bytes;
}

// Archive and record go together, so neither is left pointing at the other. A token with no rows
// is not an error.
void SqliteStore::DeleteArchive(std::string_view token) {
    std::lock_guard lock(mutex_);
    connection_.Transaction([&] {
        connection_.Run("DELETE FROM backup_archives WHERE token = ?1", {std::string(token)});
        connection_.Run("DELETE FROM backup_records WHERE token = ?1", {std::string(token)});
    });
}

// Hands the user behind a backup to the claiming account and uses the backup up. If the token
// belongs to u1, bound to A, a claim by B leaves u1 bound to B, with both archive and record gone.
bool SqliteStore::ClaimArchive(std::string_view token, std::string_view accountId) {
    std::lock_guard lock(mutex_);
    bool claimed = false;
    connection_.Transaction([&] {
        // The delete doubles as the test: only the call that removes the archive goes on, so of
        // two claims for one token the second returns false and changes nothing.
        if (connection_.Run("DELETE FROM backup_archives WHERE token = ?1", {std::string(token)}) == 0) {
            return;
        }
        claimed = true;
        // Must run before the record is deleted, since it takes the user id from there. Unlike
        // BindUser, a conflict overwrites the owner. Without a record the SELECT is empty and
        // nothing is bound, yet the claim still counts. The WHERE also lets SQLite's parser tell
        // ON CONFLICT from a join condition.
        connection_.Run(
            "INSERT INTO user_bindings(user_id, account_id) SELECT user_id, ?2 FROM backup_records "
            "WHERE token = ?1 ON CONFLICT(user_id) DO UPDATE SET account_id = excluded.account_id",
            {std::string(token), std::string(accountId)});
        connection_.Run("DELETE FROM backup_records WHERE token = ?1", {std::string(token)});
    });
    return claimed;
}

// One lock covers the queries, so calls through this store cannot change the numbers in between.
// They are separate statements without a transaction, so another connection to the file still can.
StoreCounts SqliteStore::Counts() {
    std::lock_guard lock(mutex_);
    const auto count = [&](std::string_view sql) { return connection_.Int(sql).value_or(0); };
    StoreCounts counts;
    counts.accounts = count("SELECT count(*) FROM accounts");
    counts.boundUsers = count("SELECT count(*) FROM user_bindings");
    counts.chatPosts = count("SELECT count(*) FROM chat_posts");
    counts.chatRooms = count("SELECT count(DISTINCT room) FROM chat_posts");
    counts.rankingEntries = count("SELECT count(*) FROM ranking_entries");
    counts.backupRecords = count("SELECT count(*) FROM backup_records");
    counts.backupArchives = count("SELECT count(*) FROM backup_archives");
    // sum over no rows is NULL, which coalesce turns into 0; length counts bytes because the
    // column holds blobs.
    counts.backupArchiveBytes = count("SELECT coalesce(sum(length(bytes)), 0) FROM backup_archives");
    counts.bans = count("SELECT count(*) FROM ban_list");
    counts.grants = count("SELECT count(*) FROM prayer_grants");
    return counts;
}

} // namespace backend
