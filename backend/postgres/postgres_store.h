#pragma once

#include "backend/postgres/postgres_connection.h"
#include "backend/store/store.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace backend {

// The tables in a PostgreSQL database, shared by any number of server instances. Each call takes
// a connection from a pool (a broken one is dropped and made anew on the next call). A stored chat
// post is announced on the channel ChatChannel in the same transaction, so every instance hears of
// it once it is committed.
class PostgresStore final : public Store {
public:
    static constexpr const char* ChatChannel = "chat_posts";

    // Connects and brings the schema up to date; throws StoreError when it cannot.
    explicit PostgresStore(std::string conninfo);
    ~PostgresStore() override;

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
    void PutRankingEntry(const RankingEntry& entry, std::int64_t postTicks, std::size_t keep,
                         std::int64_t staleBeforeTicks) override;
    void DeleteRankingEntry(std::string_view userId) override;

    std::vector<StoredBackupRecord> BackupRecordsOf(std::string_view accountId) override;
    std::optional<StoredBackupRecord> FindBackupRecord(std::string_view key) override;
    std::optional<Refusal> AddBackupRecord(const StoredBackupRecord& record, std::int64_t nowTicks,
                                           std::int64_t expiredBeforeTicks) override;
    void DeleteBackupRecord(std::string_view key) override;
    std::optional<std::string> CodeOwner(std::string_view token) override;
    void PutArchive(std::string_view token, const std::string& bytes, std::int64_t nowTicks) override;
    std::optional<std::string> Archive(std::string_view token) override;
    void DeleteArchive(std::string_view token) override;
    bool ClaimArchive(std::string_view token, std::string_view accountId) override;

    StoreCounts Counts() override;

    // The payload of a chat post's announcement, and back (nothing for a payload that does not read).
    static std::string Announcement(std::string_view room, const StoredChatPost& stored);
    struct Announced {
        std::string room;
        StoredChatPost stored;
    };
    static std::optional<Announced> ReadAnnouncement(std::string_view payload);

private:
    // Runs the body with a pooled connection.
    template <class Body> auto With(Body body);
    std::unique_ptr<PostgresConnection> Acquire();
    void Release(std::unique_ptr<PostgresConnection> connection);
    void Migrate();

    const std::string conninfo_;
    std::mutex poolMutex_;
    std::vector<std::unique_ptr<PostgresConnection>> idle_;
};

} // namespace backend
