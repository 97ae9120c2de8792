/*
 * Wraps a store and passes calls through until a chosen one, then throws on it and on those after
 * it. Each override goes through Gate first and reaches the inner store only if Gate returns, so a
 * failed call leaves no partial change behind. One atomic countdown holds the whole state:
 * FailFrom sets it, Gate moves it down, and Recover clears it.
 */
#pragma once

#include "backend/store/store.h"

#include <atomic>

namespace support {

// A store that fails as a store that went away does, from a chosen call on: the call throws
// StoreError and changes nothing.
class FailingStore final : public backend::Store {
public:
    // The inner store is held by reference, so it must outlive this object. Calls made on it
    // directly are neither counted nor failed, which lets a test inspect the records while this
    // wrapper is failing.
    explicit FailingStore(backend::Store& inner) : inner_(inner) {}

    // The n-th call from now (1: the next one) and every later one fail, until Recover.
    void FailFrom(int n) { countdown_ = n; }
    // Zero is the healthy state. Nothing in the inner store has to be undone, since failed calls
    // never reached it.
    void Recover() { countdown_ = 0; }

    void AddAccount(std::string_view a, std::string_view h, std::int64_t t) override {
        Gate();
        inner_.AddAccount(a, h, t);
    }
    // Reads spend the countdown just as writes do, so the n given to FailFrom counts store calls
    // of both kinds.
    std::optional<std::string> SecretHash(std::string_view a) override {
        Gate();
        return inner_.SecretHash(a);
    }
    std::string BindUser(std::string_view u, std::string_view a) override {
        Gate();
        return inner_.BindUser(u, a);
    }
    std::vector<std::string> Bans() override {
        Gate();
        return inner_.Bans();
    }
    bool AddBan(std::string_view u, std::int64_t t) override {
        Gate();
        return inner_.AddBan(u, t);
    }
    bool RemoveBan(std::string_view u) override {
        Gate();
        return inner_.RemoveBan(u);
    }
    std::optional<std::int64_t> Grant(std::string_view u) override {
        Gate();
        return inner_.Grant(u);
    }
    std::optional<std::int64_t> TakeGrant(std::string_view u) override {
        Gate();
        return inner_.TakeGrant(u);
    }
    std::int64_t AddGrant(std::string_view u, int p) override {
        Gate();
        return inner_.AddGrant(u, p);
    }
    std::vector<backend::StoredChatPost> ChatPosts(std::string_view r, std::int64_t s) override {
        Gate();
        return inner_.ChatPosts(r, s);
    }
    std::optional<backend::StoredChatPost> FindChatPost(std::string_view r, std::string_view k) override {
        Gate();
        return inner_.FindChatPost(r, k);
    }
    // A refusal from the inner store is an ordinary return value and passes through unchanged.
    // Only Gate's own failure is thrown here as a store that went away.
    std::variant<backend::StoredChatPost, backend::Refusal>
    AddChatPost(const backend::ChatPostAddition& a) override {
        Gate();
        return inner_.AddChatPost(a);
    }
    void DeleteChatPost(std::string_view r, std::string_view k) override {
        Gate();
        inner_.DeleteChatPost(r, k);
    }
    std::vector<backend::RankingEntry> RankingEntries() override {
        Gate();
        return inner_.RankingEntries();
    }
    std::optional<backend::RankingEntry> FindRankingEntry(std::string_view u) override {
        Gate();
        return inner_.FindRankingEntry(u);
    }
    void PutRankingEntry(const backend::RankingEntry& e, std::int64_t t, std::size_t k,
                         std::int64_t s) override {
        Gate();
        inner_.PutRankingEntry(e, t, k, s);
    }
    void DeleteRankingEntry(std::string_view u) override {
        Gate();
        inner_.DeleteRankingEntry(u);
    }
    std::vector<backend::StoredBackupRecord> BackupRecordsOf(std::string_view a) override {
        Gate();
        return inner_.BackupRecordsOf(a);
    }
    std::optional<backend::StoredBackupRecord> FindBackupRecord(std::string_view k) override {
        Gate();
        return inner_.FindBackupRecord(k);
    }
    std::optional<backend::Refusal> AddBackupRecord(const backend::StoredBackupRecord& r, std::int64_t n,
                                                    std::int64_t e) override {
        Gate();
        return inner_.AddBackupRecord(r, n, e);
    }
    void DeleteBackupRecord(std::string_view k) override {
        Gate();
        inner_.DeleteBackupRecord(k);
    }
    // Each override counts as one call, however much work the inner store does for it. A new
    // override needs its own Gate call, or it would keep working while the others fail and shift
    // the count a test relies on.
    std::optional<std::string> CodeOwner(std::string_view t) override {
        Gate();
        return inner_.CodeOwner(t);
    }
    void PutArchive(std::string_view t, const std::string& b, std::int64_t n) override {
        Gate();
        inner_.PutArchive(t, b, n);
    }
    std::optional<std::string> Archive(std::string_view t) override {
        Gate();
        return inner_.Archive(t);
    }
    void DeleteArchive(std::string_view t) override {
        Gate();
        inner_.DeleteArchive(t);
    }
    bool ClaimArchive(std::string_view t, std::string_view a) override {
        Gate();
        return inner_.ClaimArchive(t, a);
    }
    backend::StoreCounts Counts() override {
        Gate();
        return inner_.Counts();
    }

private:
    // Decides whether the current call may go on. After FailFrom(3) the first call lowers 3 to 2
    // and the second lowers 2 to 1, both passing; the third finds 1 and throws.
    void Gate() {
        const int left = countdown_.load();
        if (left == 0) {
            return;
        }
        if (left > 1) {
            countdown_ = left - 1;
            return;
        }
        // The countdown stays at 1 here, so later calls fail too. Lowering it to 0 would bring the
        // store back by itself.
        throw backend::StoreError("the store went away");
    }

    backend::Store& inner_;
    std::atomic<int> countdown_{0};
};

} // namespace support
