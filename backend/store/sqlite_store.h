/*
 * Declares the embedded SQLite form of the Store interface, whose comments in store.h give the
 * contract for each override. Calls arrive as typed records, and the private Select helpers turn
 * rows back into those types. The calls share one connection and one mutex, so a slow call holds
 * up the others.
 */
#pragma once

#include "backend/store/sqlite_connection.h"
#include "backend/store/store.h"

#include <filesystem>
#include <mutex>

namespace backend {

// The tables in one SQLite file: the embedded backend of a single installation. The schema is
// brought up to date when the file opens. One connection, one call at a time.
class SqliteStore final : public Store {
public:
    // Throws StoreError when the file cannot be opened or migrated.
    explicit SqliteStore(const std::filesystem::path& file);

    void AddAccount(std::string_view accountId, std::string_view secretHash, std::int64_t nowTicks) override;
    std::optional<std::string> SecretHash(std::string_view accountId) override;
    std::string BindUser(std::string_view userId, std::string_view accountId) override;

    std::vector<std::string> Bans() override;
    bool AddBan(std::string_view userId, std::int64_t nowTicks) override;
    bool RemoveBan(std::string_view userId) override;

    std::optional<std::int64_t> Grant(std::string_view userId) override;
    std::optional<std::int64_t> TakeGrant(std::string_view userId) override;
    std::int64_t AddGrant(std::string_view userId, int prayers) override;

    std::vector<StoredChatPost> ChatPosts(std::string_view room, std::int64_t afterSequence) override;
    std::optional<StoredChatPost> FindChatPost(std::string_view room, std::string_view key) override;
    std::variant<StoredChatPost, Refusal> AddChatPost(const ChatPostAddition& addition) override;
    void DeleteChatPost(std::string_view room, std::string_view key) override;

    std::vector<RankingEntry> RankingEntries() override;
    std::optional<RankingEntry> FindRankingEntry(std::string_view userId) override;
    // By the Store contract an old entry goes only when it is both stale and outside the newest.
    // With keep 2, posts at ticks 10, 20 and 30 and staleBeforeTicks 25, the entry of 10 is
    // dropped, while 20 stays as one of the two newest.
    void PutRankingEntry(const RankingEntry& entry, std::int64_t postTicks, std::size_t keep,
                         std::int64_t staleBeforeTicks) override;
    void DeleteRankingEntry(std::string_view userId) override;

    std::vector<StoredBackupRecord> BackupRecordsOf(std::string_view accountId) override;
    std::optional<StoredBackupRecord> FindBackupRecord(std::string_view key) override;
    // An empty result means the record was stored; a value is the reason it was not.
    std::optional<Refusal> AddBackupRecord(const StoredBackupRecord& record, std::int64_t nowTicks,
                                           std::int64_t expiredBeforeTicks) override;
    void DeleteBackupRecord(std::string_view key) override;
    std::optional<std::string> CodeOwner(std::string_view token) override;
    void PutArchive(std::string_view token, const std::string& bytes, std::int64_t nowTicks) override;
    std::optional<std::string> Archive(std::string_view token) override;
    void DeleteArchive(std::string_view token) override;
    bool ClaimArchive(std::string_view token, std::string_view accountId) override;

    StoreCounts Counts() override;

private:
    void Migrate();
    // The condition comes as text and its values apart from it in parameters, so a caller's room
    // or key need not be written into the SQL.
    std::vector<StoredChatPost> SelectChatPosts(std::string_view where,
                                                const std::vector<SqliteConnection::Value>& parameters);
    std::vector<RankingEntry> SelectRankingEntries(std::string_view where,
                                                   const std::vector<SqliteConnection::Value>& parameters);
    std::vector<StoredBackupRecord>
    SelectBackupRecords(std::string_view where, const std::vector<SqliteConnection::Value>& parameters);

    // Declared before the connection, so it is destroyed after it: members go in reverse order.
    std::mutex mutex_;
    SqliteConnection connection_;
};

} // namespace backend
