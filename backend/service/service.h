#pragma once

#include "backend/api/api.h"
#include "backend/paths/node_path.h"
#include "backend/records/push_key.h"
#include "backend/service/child_feed.h"
#include "backend/service/rules.h"
#include "backend/store/store.h"

#include <functional>
#include <map>
#include <mutex>

namespace backend {

// The rules of the online service over a store: who may read and write which node, the checks of
// every record, the pace of chat posts, the trims, and the claims of backups. The embedded backend
// runs it in the game's process, the server behind its HTTP front.
class Service final : public Api {
public:
    struct Options {
        // The key an installation presents to be given an account.
        AppKey appKey;
        // UTC ticks of 100 ns since 0001-01-01; the system clock unless given.
        std::function<std::int64_t()> clock;
        std::size_t maxArchiveBytes = rules::DefaultMaxArchiveBytes;
        // Whether a stored chat post goes to the feed from here (one process); false where the
        // store's own notifications feed it (several servers on one database).
        bool feedOwnPosts = true;
    };

    Service(Store& store, Options options);

    Result<Credentials> CreateAccount(const AppKey& key) override;
    Status SignIn(const Credentials& account) override;
    Result<Node> Read(const Credentials& account, std::string_view path) override;
    Status Write(const Credentials& account, std::string_view path, const Json& value) override;
    Result<Node> Take(const Credentials& account, std::string_view path) override;
    Status Delete(const Credentials& account, std::string_view path) override;
    Status Listen(const Credentials& account, std::string_view path, std::int64_t after,
                  const ChildHandler& onChild, std::stop_token stop) override;
    Status PutFile(const Credentials& account, std::string_view path, const std::string& bytes) override;
    Result<std::string> GetFile(const Credentials& account, std::string_view path) override;
    Status DeleteFile(const Credentials& account, std::string_view path) override;

    // The checks of a listen, for a front that streams the children itself: the room's path, or why not.
    Result<std::string> CheckListen(const Credentials& account, std::string_view path);
    // The children of a listened room added after the sequence.
    Result<std::vector<ChildAdded>> ChildrenAfter(const Credentials& account, std::string_view path,
                                                  std::int64_t after);
    ChildFeed& Feed() { return feed_; }
    std::size_t MaxArchiveBytes() const { return options_.maxArchiveBytes; }

    // A stored chat post as the feed and the listeners carry it.
    static ChildAdded ChildOf(const StoredChatPost& stored);

private:
    // Runs a call with the account checked and the store's failures turned into Unavailable.
    template <class T, class Body> T Guarded(const Credentials& account, Body body);
    Status Authenticate(const Credentials& account);
    // Whether the user id belongs to the account (binding it when it belongs to none).
    bool Owns(const Credentials& account, std::string_view userId);
    std::int64_t Now() const;

    Status WriteChatPost(const Credentials& account, const NodePath& node, const Json& value);
    Status WriteRankingEntry(const Credentials& account, const NodePath& node, const Json& value);
    Status WriteBackupRecord(const Credentials& account, const NodePath& node, const Json& value);
    Result<Node> ReadNode(const Credentials& account, const NodePath& node);
    Status DeleteNode(const Credentials& account, const NodePath& node);

    Store& store_;
    Options options_;
    ChildFeed feed_;
    // Secret hashes of accounts already checked: accounts never change.
    std::mutex accountsMutex_;
    std::map<std::string, std::string, std::less<>> knownAccounts_;
};

} // namespace backend
