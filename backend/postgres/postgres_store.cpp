/*
 * Keeps accounts, bans, grants, chat, rankings and backups in PostgreSQL tables. The constructor
 * brings the schema up to date; after that each operation runs its SQL inside With, which lends a
 * pooled connection to a lambda and takes it back on every exit. Changes that must hold together
 * go through a transaction whose lambda returns true to commit or false to undo. The idle pool,
 * behind its mutex, is the state threads share; uniqueness and races are settled by the database
 * through keys, ON CONFLICT and row locks, so several processes can use one database.
 */
#include "backend/postgres/postgres_store.h"

#include "backend/store/ranking_columns.h"
#include "backend/store/record_columns.h"

#include <array>

namespace backend {
namespace {

using Param = PostgresConnection::Param;
using Rows = PostgresConnection::Rows;

// Each step brings the schema from its index to the next version; a released step never changes.
constexpr std::array<std::string_view, 1> Migrations{
    R"sql(
CREATE TABLE accounts(id text PRIMARY KEY, secret_hash text NOT NULL, created_at bigint NOT NULL,
                      last_post_at bigint);
CREATE TABLE user_bindings(user_id text PRIMARY KEY, account_id text NOT NULL REFERENCES accounts(id));
CREATE TABLE ban_list(user_id text PRIMARY KEY, banned_at bigint NOT NULL);
CREATE TABLE prayer_grants(user_id text PRIMARY KEY, prayers integer NOT NULL);
CREATE TABLE chat_posts(seq bigserial PRIMARY KEY, room text NOT NULL, push_key text NOT NULL,
                        user_id text NOT NULL, name text NOT NULL, attacks integer NOT NULL,
                        max_attacks integer NOT NULL, monster_assets_name text NOT NULL,
                        monster_level integer NOT NULL, message text NOT NULL, post_time bigint NOT NULL,
                        post_ticks bigint NOT NULL, version integer NOT NULL, UNIQUE(room, push_key));
CREATE INDEX chat_posts_by_time ON chat_posts(room, post_ticks DESC, seq DESC);
CREATE TABLE ranking_entries(user_id text PRIMARY KEY, name text NOT NULL, castle_level integer NOT NULL,
                             attacks integer NOT NULL, max_attacks integer NOT NULL,
                             monster_assets_name text NOT NULL, monster_level integer NOT NULL, win_list jsonb,
                             post_time bigint NOT NULL, post_ticks bigint NOT NULL, decks jsonb NOT NULL,
                             version integer NOT NULL);
CREATE TABLE backup_records(push_key text PRIMARY KEY, user_id text NOT NULL, token text NOT NULL UNIQUE,
                            created_at bigint NOT NULL, stored_at bigint NOT NULL);
CREATE TABLE backup_archives(token text PRIMARY KEY, bytes bytea NOT NULL, stored_at bigint NOT NULL);
)sql",
};

// Any number of any instance's start-ups take this lock to migrate one after the other.
constexpr std::int64_t MigrationLock = 0x63617264; // "card"

// One row of a result, read as the record readers read it.
struct RowView {
    const Rows& rows;
    int row;
    std::int64_t Int(int column) const { return rows.Int(row, column); }
    std::string Text(int column) const { return rows.Text(row, column); }
    bool IsNull(int column) const { return rows.IsNull(row, column); }
};

template <class Record, class Read> std::vector<Record> Collect(const Rows& rows, Read read) {
    std::vector<Record> records;
    for (int row = 0; row < rows.Count(); ++row) {
        records.push_back(read(RowView{rows, row}));
    }
    return records;
}

Param Optional(const std::optional<std::string>& text) {
    return text ? Param(*text) : Param(nullptr);
}

std::string Text(std::string_view text) {
    return std::string(text);
}

} // namespace

PostgresStore::PostgresStore(std::string conninfo) : conninfo_(std::move(conninfo)) {
    Migrate();
}

PostgresStore::~PostgresStore() = default;

// Reuses the connection released last, or opens a new one when none is idle. The pool sets no
// limit of its own: it can grow to as many connections as there were calls at the same time.
std::unique_ptr<PostgresConnection> PostgresStore::Acquire() {
    {
        std::lock_guard lock(poolMutex_);
        if (!idle_.empty()) {
            auto connection = std::move(idle_.back());
            idle_.pop_back();
            return connection;
        }
    }
    // Opened outside the lock, so a slow connect does not hold up threads that only want the pool.
    return std::make_unique<PostgresConnection>(conninfo_);
}

void PostgresStore::Release(std::unique_ptr<PostgresConnection> connection) {
    // A broken connection, or one left inside a transaction, is not pooled; it closes as the
    // pointer goes out of scope, and a later Acquire opens another.
    if (!connection->Healthy()) {
        return;
    }
    std::lock_guard lock(poolMutex_);
    idle_.push_back(std::move(connection));
}

// Its return type is deduced, so this definition must stand above its callers. A body must not
// call With again to join its own transaction: the inner call gets another connection, which does
// not see uncommitted changes.
template <class Body> auto PostgresStore::With(Body body) {
    auto connection = Acquire();
    // Returns the connection when the body throws as well. Declared after connection, so it is
    // destroyed first, while the pointer still holds it.
    struct ReleaseOnExit {
        PostgresStore& store;
        std::unique_ptr<PostgresConnection>& connection;
        ~ReleaseOnExit() { store.Release(std::move(connection)); }
    } release{*this, connection};
    return body(*connection);
}

void PostgresStore::Migrate() {
    With([](PostgresConnection& db) {
        db.Transaction([&] {
            // The lock lasts until the transaction ends, so a second instance waits here and then
            // reads the version the first one committed.
            db.Run("SELECT pg_advisory_xact_lock($1)", {MigrationLock});
            db.Script("CREATE TABLE IF NOT EXISTS schema_migrations(version integer PRIMARY KEY, "
                      "applied_at timestamptz NOT NULL DEFAULT now())");
            // The version is the count of steps applied. A new database gives 0, runs step 0 and
            // records 1; the next start reads 1 and finds nothing to do while there is one step.
            const auto version = static_cast<std::size_t>(
                db.Int("SELECT coalesce(max(version), 0) FROM schema_migrations").value_or(0));
            for (std::size_t step = version; step < Migrations.size(); ++step) {
                // PostgreSQL also rolls back CREATE TABLE, so a failing step leaves neither tables
                // nor version row behind.
                db.Script(Migrations[step]);
                db.Run("INSERT INTO schema_migrations(version) VALUES ($1)",
                       {static_cast<std::int64_t>(step + 1)});
            }
            return true;
        });
    });
}

void PostgresStore::AddAccount(std::string_view accountId, std::string_view secretHash,
                               std::int64_t nowTicks) {
    With([&](PostgresConnection& db) {
        // An id already present breaks the primary key and throws StoreError. last_post_at stays
        // NULL, which lets AddChatPost accept a first post at any time.
        db.Run("INSERT INTO accounts(id, secret_hash, created_at) VALUES ($1, $2, $3)",
               {Text(accountId), Text(secretHash), nowTicks});
    });
}

std::optional<std::string> PostgresStore::SecretHash(std::string_view accountId) {
    return With([&](PostgresConnection& db) -> std::optional<std::string> {
        const Rows rows = db.Run("SELECT secret_hash FROM accounts WHERE id = $1", {Text(accountId)});
        return rows.Count() == 0 ? std::nullopt : std::optional(rows.Text(0, 0));
    });
}

// Binds a user id to the first account that asks and returns the account that holds it, so the
// caller can compare the answer with its own id. With u bound to A, a call for B inserts nothing
// and returns A.
std::string PostgresStore::BindUser(std::string_view userId, std::string_view accountId) {
    return With([&](PostgresConnection& db) {
        db.Run("INSERT INTO user_bindings(user_id, account_id) VALUES ($1, $2) ON CONFLICT DO NOTHING",
               {Text(userId), Text(accountId)});
        // Read separately because RETURNING gives no row when ON CONFLICT DO NOTHING skips the
        // insert.
        const Rows rows = db.Run("SELECT account_id FROM user_bindings WHERE user_id = $1", {Text(userId)});
        return rows.Count() == 0 ? std::string() : rows.Text(0, 0);
    });
}

std::vector<std::string> PostgresStore::Bans() {
    return With([&](PostgresConnection& db) {
        const Rows rows = db.Run("SELECT user_id FROM ban_list ORDER BY user_id");
        return Collect<std::string>(rows, [](const RowView& row) { return row.Text(0); });
    });
}

bool PostgresStore::AddBan(std::string_view userId, std::int64_t nowTicks) {
    return With([&](PostgresConnection& db) {
        // True only for a new ban; banning again changes no row and keeps the first banned_at.
        return db.Run("INSERT INTO ban_list(user_id, banned_at) VALUES ($1, $2) ON CONFLICT DO NOTHING",
                      {Text(userId), nowTicks})
                   .Changed() > 0;
    });
}

bool PostgresStore::RemoveBan(std::string_view userId) {
    return With([&](PostgresConnection& db) {
        return db.Run("DELETE FROM ban_list WHERE user_id = $1", {Text(userId)}).Changed() > 0;
    });
}

std::optional<std::int64_t> PostgresStore::Grant(std::string_view userId) {
    return With([&](PostgresConnection& db) {
        return db.Int("SELECT prayers FROM prayer_grants WHERE user_id = $1", {Text(userId)});
    });
}

std::optional<std::int64_t> PostgresStore::TakeGrant(std::string_view userId) {
    return With([&](PostgresConnection& db) {
        // Reading and deleting in one statement means that of two takes at once, one gets the
        // prayers and the other nothing.
        return db.Int("DELETE FROM prayer_grants WHERE user_id = $1 RETURNING prayers", {Text(userId)});
    });
}

std::int64_t PostgresStore::AddGrant(std::string_view userId, int prayers) {
    return With([&](PostgresConnection& db) {
        // The sum is made in bigint and then held to the integer column's range: 2147483647 plus 5
        // is 2147483652, stored as 2147483647. Adding as integers would fail with an overflow
        // error.
        return db
            .Int("INSERT INTO prayer_grants(user_id, prayers) VALUES ($1, $2) ON CONFLICT(user_id) DO UPDATE "
                 "SET "
                 "prayers = greatest(-2147483648, least(2147483647, prayer_grants.prayers::bigint + "
                 "excluded.prayers)) RETURNING prayers",
                 {Text(userId), std::int64_t{prayers}})
            .value_or(prayers);
    });
}

std::vector<StoredChatPost> PostgresStore::ChatPosts(std::string_view room, std::int64_t afterSequence) {
    return With([&](PostgresConnection& db) {
        // The bound is exclusive, so a caller passes the last sequence it had; 0 gives the whole
        // room, as bigserial starts at 1.
        const Rows rows = db.Run("SELECT " + Text(record_columns::Chat) +
                                     " FROM chat_posts WHERE room = $1 AND seq > $2 ORDER BY seq",
                                 {Text(room), afterSequence});
        return Collect<StoredChatPost>(rows,
                                       [](const RowView& row) { return record_columns::ChatPostOf(row); });
    });
}

std::optional<StoredChatPost> PostgresStore::FindChatPost(std::string_view room, std::string_view key) {
    return With([&](PostgresConnection& db) -> std::optional<StoredChatPost> {
        const Rows rows = db.Run("SELECT " + Text(record_columns::Chat) +
                                     " FROM chat_posts WHERE room = $1 AND push_key = $2",
                                 {Text(room), Text(key)});
        return rows.Count() == 0 ? std::nullopt : std::optional(record_columns::ChatPostOf(RowView{rows, 0}));
    });
}

// Stores a post, enforces the account's pace, trims the room and announces the post, all in one
// transaction. A refusal returns false from the body, so nothing of the attempt remains except a
// gap in the sequence numbers.
std::variant<StoredChatPost, Refusal> PostgresStore::AddChatPost(const ChatPostAddition& addition) {
    return With([&](PostgresConnection& db) {
        std::variant<StoredChatPost, Refusal> outcome = Refusal::KeyTaken;
        db.Transaction([&] {
            const ChatPost& post = addition.post;
            const auto sequence = db.Int(
                "INSERT INTO chat_posts(room, push_key, user_id, name, attacks, max_attacks, "
                "monster_assets_name, "
                "monster_level, message, post_time, post_ticks, version) VALUES ($1, $2, $3, $4, $5, $6, $7, "
                "$8, "
                "$9, $10, $11, $12) ON CONFLICT DO NOTHING RETURNING seq",
                {addition.room, addition.key, post.userId, post.name, std::int64_t{post.attacks},
                 std::int64_t{post.maxAttacks}, post.monsterAssetsName, std::int64_t{post.monsterLevel},
                 post.message, post.postTime, addition.postTicks, std::int64_t{post.version}});
            if (!sequence) {
                return false;
            }
            // Check and update are one statement: a second post of the same account waits for the
            // row and is then tested against the new time. With nowTicks 1000 and an interval of
            // 50, a last post at 950 passes and one at 951 is refused. An unknown account changes
            // no row and is refused the same way.
            if (db.Run("UPDATE accounts SET last_post_at = $2 WHERE id = $1 AND "
                       "(last_post_at IS NULL OR last_post_at <= $3)",
                       {addition.accountId, addition.nowTicks, addition.nowTicks - addition.minIntervalTicks})
                    .Changed() == 0) {
                outcome = Refusal::TooSoon;
                return false;
            }
            // Keeps the newest posts of the room by post_ticks, the higher seq winning a tie. Runs
            // after the insert so that the new post is counted.
            db.Run("DELETE FROM chat_posts WHERE room = $1 AND seq NOT IN (SELECT seq FROM chat_posts WHERE "
                   "room = $1 ORDER BY post_ticks DESC, seq DESC LIMIT $2)",
                   {addition.room, static_cast<std::int64_t>(addition.keep)});
            const StoredChatPost stored{*sequence, addition.key, post};
            // PostgreSQL delivers a notification only when its transaction commits, so listeners
            // never hear of a refused or undone post.
            db.Run("SELECT pg_notify($1, $2)", {Text(ChatChannel), Announcement(addition.room, stored)});
            outcome = stored;
            return true;
        });
        return outcome;
    });
}

void PostgresStore::DeleteChatPost(std::string_view room, std::string_view key) {
    With([&](PostgresConnection& db) {
        db.Run("DELETE FROM chat_posts WHERE room = $1 AND push_key = $2", {Text(room), Text(key)});
    });
}

std::vector<RankingEntry> PostgresStore::RankingEntries() {
    return With([&](PostgresConnection& db) {
        const Rows rows =
            db.Run("SELECT " + Text(record_columns::Ranking) + " FROM ranking_entries ORDER BY user_id");
        return Collect<RankingEntry>(rows,
                                     [](const RowView& row) { return record_columns::RankingEntryOf(row); });
    });
}

std::optional<RankingEntry> PostgresStore::FindRankingEntry(std::string_view userId) {
    return With([&](PostgresConnection& db) -> std::optional<RankingEntry> {
        const Rows rows =
            db.Run("SELECT " + Text(record_columns::Ranking) + " FROM ranking_entries WHERE user_id = $1",
                   {Text(userId)});
        return rows.Count() == 0 ? std::nullopt
                                 : std::optional(record_columns::RankingEntryOf(RowView{rows, 0}));
    });
}

// Inserts or replaces the player's entry, then trims the table to at most keep rows in two passes,
// all in one transaction so other connections do not see the untrimmed table.
void PostgresStore::PutRankingEntry(const RankingEntry& entry, std::int64_t postTicks, std::size_t keep,
                                    std::int64_t staleBeforeTicks) {
    With([&](PostgresConnection& db) {
        db.Transaction([&] {
            db.Run(
                "INSERT INTO ranking_entries(user_id, name, castle_level, attacks, max_attacks, "
                "monster_assets_name, monster_level, win_list, post_time, post_ticks, decks, version) VALUES "
                "($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12) ON CONFLICT(user_id) DO UPDATE SET "
                "name = excluded.name, castle_level = excluded.castle_level, attacks = excluded.attacks, "
                "max_attacks = excluded.max_attacks, monster_assets_name = excluded.monster_assets_name, "
                "monster_level = excluded.monster_level, win_list = excluded.win_list, "
                "post_time = excluded.post_time, post_ticks = excluded.post_ticks, decks = excluded.decks, "
                "version = excluded.version",
                {entry.userId, entry.name, std::int64_t{entry.castleLeve}, std::int64_t{entry.attacks},
                 std::int64_t{entry.maxAttacks}, entry.monsterAssetsName, std::int64_t{entry.monsterLevel},
                 Optional(ranking_columns::WinList(entry)), entry.postTime, postTicks,
                 ranking_columns::Decks(entry), std::int64_t{entry.version}});
            // First pass: entries older than staleBeforeTicks go, unless they are among the keep
            // newest. With keep 100 and 120 fresh and 30 stale entries, all 30 go; with 90 fresh
            // and 60 stale, the 10 newest stale ones stay.
            db.Run(
                "DELETE FROM ranking_entries WHERE post_ticks < $2 AND user_id NOT IN (SELECT user_id FROM "
                "ranking_entries ORDER BY post_ticks DESC, user_id LIMIT $1)",
                {static_cast<std::int64_t>(keep), staleBeforeTicks});
            // Second pass: ranks what is left by attacks, then max_attacks, then the earlier post,
            // and drops all below rank keep, so 120 entries become 100. It follows the stale pass
            // so that old scores do not push out fresh ones. The entry just written can itself be
            // dropped.
            db.Run("DELETE FROM ranking_entries WHERE user_id NOT IN (SELECT user_id FROM ranking_entries "
                   "ORDER BY "
                   "attacks DESC, max_attacks DESC, post_ticks ASC, user_id LIMIT $1)",
                   {static_cast<std::int64_t>(keep)});
            return true;
        });
    });
}

void PostgresStore::DeleteRankingEntry(std::string_view userId) {
    With([&](PostgresConnection& db) {
        db.Run("DELETE FROM ranking_entries WHERE user_id = $1", {Text(userId)});
    });
}

// Finds records through user_bindings, so they follow the user: once ClaimArchive binds a user to
// another account, that account lists the user's records.
std::vector<StoredBackupRecord> PostgresStore::BackupRecordsOf(std::string_view accountId) {
    return With([&](PostgresConnection& db) {
        const Rows rows =
            db.Run("SELECT " + Text(record_columns::Backup) +
                       " FROM backup_records WHERE user_id IN (SELECT user_id FROM user_bindings "
                       "WHERE account_id = $1) ORDER BY push_key",
                   {Text(accountId)});
        return Collect<StoredBackupRecord>(
            rows, [](const RowView& row) { return record_columns::BackupRecordOf(row); });
    });
}

std::optional<StoredBackupRecord> PostgresStore::FindBackupRecord(std::string_view key) {
    return With([&](PostgresConnection& db) -> std::optional<StoredBackupRecord> {
        const Rows rows =
            db.Run("SELECT " + Text(record_columns::Backup) + " FROM backup_records WHERE push_key = $1",
                   {Text(key)});
        return rows.Count() == 0 ? std::nullopt
                                 : std::optional(record_columns::BackupRecordOf(RowView{rows, 0}));
    });
}

// Clears expired backups, then adds the record. Answers nothing when it was added, else which of
// the two unique columns was in the way.
std::optional<Refusal> PostgresStore::AddBackupRecord(const StoredBackupRecord& record, std::int64_t nowTicks,
                                                      std::int64_t expiredBeforeTicks) {
    return With([&](PostgresConnection& db) {
        std::optional<Refusal> refusal;
        db.Transaction([&] {
            // Archives go before records because the subquery finds some of them through the
            // expired records. An archive goes when either its own stored_at or its record's is
            // too old.
            db.Run("DELETE FROM backup_archives WHERE stored_at < $1 OR token IN (SELECT token FROM "
                   "backup_records "
                   "WHERE stored_at < $1)",
                   {expiredBeforeTicks});
            // Done before the insert, so the key or token of an expired record can be used again.
            db.Run("DELETE FROM backup_records WHERE stored_at < $1", {expiredBeforeTicks});
            const int added =
                db.Run("INSERT INTO backup_records(push_key, user_id, token, created_at, stored_at) "
                       "VALUES ($1, $2, $3, $4, $5) ON CONFLICT DO NOTHING",
                       {record.key, record.record.userId, record.record.token, record.record.createdAt,
                        nowTicks})
                    .Changed();
            if (added == 0) {
                // ON CONFLICT does not say which column clashed, so the key is looked up; when key
                // and token are both taken the answer is KeyTaken.
                refusal = db.Int("SELECT 1 FROM backup_records WHERE push_key = $1", {record.key})
                              ? Refusal::KeyTaken
                              : Refusal::TokenTaken;
            }
            // Commits even on a refusal, which keeps the clean-up.
            return true;
        });
        return refusal;
    });
}

void PostgresStore::DeleteBackupRecord(std::string_view key) {
    With([&](PostgresConnection& db) {
        // The archive under the record's token stays; DeleteArchive removes both.
        db.Run("DELETE FROM backup_records WHERE push_key = $1", {Text(key)});
    });
}

std::optional<std::string> PostgresStore::CodeOwner(std::string_view token) {
    return With([&](PostgresConnection& db) -> std::optional<std::string> {
        const Rows rows = db.Run("SELECT user_id FROM backup_records WHERE token = $1", {Text(token)});
        return rows.Count() == 0 ? std::nullopt : std::optional(rows.Text(0, 0));
    });
}

void PostgresStore::PutArchive(std::string_view token, const std::string& bytes, std::int64_t nowTicks) {
    With([&](PostgresConnection& db) {
        // A second upload replaces the bytes and restarts the age that AddBackupRecord checks. No
        // record has to exist for the token.
        db.Run(
            "INSERT INTO backup_archives(token, bytes, stored_at) VALUES ($1, $2, $3) ON CONFLICT(token) DO "
            "UPDATE SET bytes = excluded.bytes, stored_at = excluded.stored_at",
            {Text(token), PostgresConnection::Blob{bytes}, nowTicks});
    });
}

std::optional<std::string> PostgresStore::Archive(std::string_view token) {
    return With([&](PostgresConnection& db) -> std::optional<std::string> {
        // Asks for a binary result, as the text form of bytea is an escaped encoding, not the
        // bytes.
        const Rows rows = db.Run("SELECT bytes FROM backup_archives WHERE token = $1", {Text(token)}, true);
        return rows.Count() == 0 ? std::nullopt : std::optional(rows.Text(0, 0));
    });
}

void PostgresStore::DeleteArchive(std::string_view token) {
    With([&](PostgresConnection& db) {
        db.Transaction([&] {
            db.Run("DELETE FROM backup_archives WHERE token = $1", {Text(token)});
            db.Run("DELETE FROM backup_records WHERE token = $1", {Text(token)});
            return true;
        });
    });
}

// Uses up a backup code once: removes its archive and record and binds the record's user to the
// claiming account. False when there is no archive under the token.
bool PostgresStore::ClaimArchive(std::string_view token, std::string_view accountId) {
    return With([&](PostgresConnection& db) {
        bool claimed = false;
        db.Transaction([&] {
            // The delete decides the winner: of two claims at once the second waits for the row,
            // then finds it gone and changes nothing.
            claimed = db.Run("DELETE FROM backup_archives WHERE token = $1", {Text(token)}).Changed() > 0;
            if (!claimed) {
                return false;
            }
            // Must run before the record is deleted, since the user id comes from it. If u was
            // bound to A and B claims, u is then bound to B; without a record no binding changes
            // and the claim still succeeds.
            db.Run(
                "INSERT INTO user_bindings(user_id, account_id) SELECT user_id, $2 FROM backup_records WHERE "
                "token = $1 ON CONFLICT(user_id) DO UPDATE SET account_id = excluded.account_id",
                {Text(token), Text(accountId)});
            db.Run("DELETE FROM backup_records WHERE token = $1", {Text(token)});
            return true;
        });
        return claimed;
    });
}

StoreCounts PostgresStore::Counts() {
    return With([&](PostgresConnection& db) {
        // One statement reads all the counts from one snapshot, so they agree with each other.
        const Rows rows =
            db.Run("SELECT (SELECT count(*) FROM accounts), (SELECT count(*) FROM user_bindings), "
                   "(SELECT count(*) FROM chat_posts), (SELECT count(DISTINCT room) FROM chat_posts), "
                   "(SELECT count(*) FROM ranking_entries), (SELECT count(*) FROM backup_records), "
                   "(SELECT count(*) FROM backup_archives), (SELECT coalesce(sum(length(bytes)), 0) FROM "
                   "backup_archives), "
                   "(SELECT count(*) FROM ban_list), (SELECT count(*) FROM prayer_grants)");
        // Matched by position: the order of the SELECT list must be that of the StoreCounts
        // fields. The byte sum needs its coalesce, as a sum over no rows is NULL and would throw
        // in Int.
        return StoreCounts{rows.Int(0, 0), rows.Int(0, 1), rows.Int(0, 2), rows.Int(0, 3), rows.Int(0, 4),
                           rows.Int(0, 5), rows.Int(0, 6), rows.Int(0, 7), rows.Int(0, 8), rows.Int(0, 9)};
    });
}

// Builds the payload that ReadAnnouncement takes apart, so the field names must agree in both.
// PostgreSQL takes payloads under 8000 bytes by default, and a new field counts towards that.
std::string PostgresStore::Announcement(std::string_view room, const StoredChatPost& stored) {
    return Json{{"room", std::string(room)},
                {"sequence", stored.sequence},
                {"key", stored.key},
                {"post", stored.post.ToJson()}}
        .dump();
}

std::optional<PostgresStore::Announced> PostgresStore::ReadAnnouncement(std::string_view payload) {
    // With exceptions off, bad JSON gives a discarded value, which is not an object and fails the
    // next test.
    const Json message = Json::parse(payload, nullptr, false);
    // contains comes before each lookup, because operator[] on a const Json requires the key to
    // exist.
    if (!message.is_object() || !message.contains("room") || !message["room"].is_string() ||
        !message.contains("sequence") || !message["sequence"].is_number_integer() ||
        !message.contains("key") || !message["key"].is_string() || !message.contains("post")) {
        return std::nullopt;
    }
    auto post = ChatPost::FromJson(message["post"]);
    if (!std::holds_alternative<ChatPost>(post)) {
        return std::nullopt;
    }
    return Announced{message["room"].get<std::string>(),
                     {message["sequence"].get<std::int64_t>(), message["key"].get<std::string>(),
                      std::get<ChatPost>(std::move(post))}};
}

} // namespace backend
