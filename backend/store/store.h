#pragma once

#include "backend/records/backup_record.h"
#include "backend/records/chat_post.h"
#include "backend/records/ranking_entry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace backend {

// The store could not be reached or failed mid-way; the operation changed nothing.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct StoredChatPost {
    std::int64_t sequence = 0;
    std::string key;
    ChatPost post;
};

struct StoredBackupRecord {
    std::string key;
    BackupRecord record;
};

// A chat post to add: in one step the pace of its account is checked and moved on, the post is
// stored and the room is trimmed to its newest posts.
struct ChatPostAddition {
    std::string accountId;
    std::string room;
    std::string key;
    ChatPost post;
    std::int64_t postTicks = 0; // the post's time as UTC ticks, for the order of the room
    std::int64_t nowTicks = 0;
    std::int64_t minIntervalTicks = 0;
    std::size_t keep = 0;
};

enum class Refusal { KeyTaken, TokenTaken, TooSoon };

struct StoreCounts {
    std::int64_t accounts = 0;
    std::int64_t boundUsers = 0;
    std::int64_t chatPosts = 0;
    std::int64_t chatRooms = 0;
    std::int64_t rankingEntries = 0;
    std::int64_t backupRecords = 0;
    std::int64_t backupArchives = 0;
    std::int64_t backupArchiveBytes = 0;
    std::int64_t bans = 0;
    std::int64_t grants = 0;
};

// The typed tables of the backend. Each call is one transaction: it happens whole or not at all,
// and an I/O failure throws StoreError. Safe from any thread. Times are UTC ticks of 100 ns.
class Store {
public:
    virtual ~Store() = default;

    virtual void AddAccount(std::string_view accountId, std::string_view secretHash,
                            std::int64_t nowTicks) = 0;
    virtual std::optional<std::string> SecretHash(std::string_view accountId) = 0;
    // Binds the user id to the account when it is bound to none; the account it is bound to.
    virtual std::string BindUser(std::string_view userId, std::string_view accountId) = 0;

    virtual std::vector<std::string> Bans() = 0;
    // False when the user id was banned already (or was not, for RemoveBan).
    virtual bool AddBan(std::string_view userId, std::int64_t nowTicks) = 0;
    virtual bool RemoveBan(std::string_view userId) = 0;

    virtual std::optional<std::int64_t> Grant(std::string_view userId) = 0;
    virtual std::optional<std::int64_t> TakeGrant(std::string_view userId) = 0;
    // Adds to a pending grant (saturating in the 32-bit range); the grant afterwards.
    virtual std::int64_t AddGrant(std::string_view userId, int prayers) = 0;

    // The posts of a room added after the sequence, in the order they were added.
    virtual std::vector<StoredChatPost> ChatPosts(std::string_view room, std::int64_t afterSequence) = 0;
    virtual std::optional<StoredChatPost> FindChatPost(std::string_view room, std::string_view key) = 0;
    virtual std::variant<StoredChatPost, Refusal> AddChatPost(const ChatPostAddition& addition) = 0;
    virtual void DeleteChatPost(std::string_view room, std::string_view key) = 0;

    // Every entry, by user id.
    virtual std::vector<RankingEntry> RankingEntries() = 0;
    virtual std::optional<RankingEntry> FindRankingEntry(std::string_view userId) = 0;
    // Replaces the entry of its user id; then drops the entries posted before staleBeforeTicks that
    // are not among the `keep` newest, and keeps the `keep` strongest. postTicks orders equals.
    virtual void PutRankingEntry(const RankingEntry& entry, std::int64_t postTicks, std::size_t keep,
                                 std::int64_t staleBeforeTicks) = 0;
    virtual void DeleteRankingEntry(std::string_view userId) = 0;

    // The records whose user id is bound to the account, by key.
    virtual std::vector<StoredBackupRecord> BackupRecordsOf(std::string_view accountId) = 0;
    virtual std::optional<StoredBackupRecord> FindBackupRecord(std::string_view key) = 0;
    // Stores a record (KeyTaken, TokenTaken when either is in use), after dropping the records and
    // archives stored before expiredBeforeTicks.
    virtual std::optional<Refusal> AddBackupRecord(const StoredBackupRecord& record, std::int64_t nowTicks,
                                                   std::int64_t expiredBeforeTicks) = 0;
    virtual void DeleteBackupRecord(std::string_view key) = 0;
    // The user id of the record that registered the code.
    virtual std::optional<std::string> CodeOwner(std::string_view token) = 0;
    virtual void PutArchive(std::string_view token, const std::string& bytes, std::int64_t nowTicks) = 0;
    virtual std::optional<std::string> Archive(std::string_view token) = 0;
    // Drops the archive and the records of its code.
    virtual void DeleteArchive(std::string_view token) = 0;
    // The same for a restore: the user id of the code's record is bound to the account from now on.
    // False when no archive of that code is stored.
    virtual bool ClaimArchive(std::string_view token, std::string_view accountId) = 0;

    virtual StoreCounts Counts() = 0;
};

} // namespace backend
