/*
 * Answers the backend's node, file and listening requests on top of a Store. A signed-in request
 * passes through Guarded, which authenticates the account and turns store failures into a status;
 * the body then parses the path, applies the ownership rules and reads or changes the store. Chat
 * posts can also go to feed_, from which Listen takes live children and joins them to the stored
 * ones. Requests share that feed and a cache of secret hashes guarded by accountsMutex_.
 */
#include "backend/service/service.h"

#include "backend/service/account_secrets.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>

namespace backend {
namespace {

Status Refused(std::string why) {
    return Status::Failure(Code::Refused, std::move(why));
}

Status Invalid(std::string why) {
    return Status::Failure(Code::Invalid, std::move(why));
}

Status UnknownPath(std::string_view path) {
    return Invalid("no such node: " + std::string(path));
}

std::int64_t SystemTicks() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Ten ticks to a microsecond: one second is 1,000,000 microseconds and so 10,000,000 ticks,
    // added to the tick count of the Unix epoch.
    return binary_time::UnixEpochTicks +
           std::chrono::duration_cast<std::chrono::microseconds>(now).count() * 10;
}

// The UTC ticks of a record's own time, or the problem with it.
std::variant<std::int64_t, std::string> RecordTicks(std::int64_t binary, std::string_view field) {
    const auto ticks = binary_time::UtcTicks(binary);
    if (!ticks) {
        return "\"" + std::string(field) + "\" is no date-time";
    }
    return *ticks;
}

} // namespace

Service::Service(Store& store, Options options) : store_(store), options_(std::move(options)) {}

std::int64_t Service::Now() const {
    // A clock given in the options replaces the system clock for every time rule in this class.
    return options_.clock ? options_.clock() : SystemTicks();
}

// Runs the body once the account is authenticated. Both steps sit in the try block, so a
// StoreError from either becomes Unavailable, while other exceptions pass through. T has to be
// constructible from a Status, because failures are returned as one.
template <class T, class Body> T Service::Guarded(const Credentials& account, Body body) {
    try {
        if (Status status = Authenticate(account); !status.Ok()) {
            return status;
        }
        return body();
    } catch (const StoreError& error) {
        return Status::Failure(Code::Unavailable, std::string("the store failed: ") + error.what());
    }
}

Result<Credentials> Service::CreateAccount(const AppKey& key) {
    if (!account_secrets::Matches(key.email, options_.appKey.email) ||
        !account_secrets::Matches(key.password, options_.appKey.password)) {
        return Status::Failure(Code::Unauthenticated, "the app key does not match");
    }
    // Catches store errors itself, as there is no account yet that Guarded could authenticate.
    try {
        Credentials account = account_secrets::NewAccount();
        // The store receives just the hash. The plain secret leaves in the returned credentials
        // and cannot be looked up again later.
        store_.AddAccount(account.accountId, account_secrets::Hash(account.secret), Now());
        return account;
    } catch (const StoreError& error) {
        return Status::Failure(Code::Unavailable, std::string("the store failed: ") + error.what());
    }
}

Status Service::SignIn(const Credentials& account) {
    // The body has nothing to add: the answer is the outcome of Authenticate.
    return Guarded<Status>(account, [] { return Status::Success(); });
}

Status Service::Authenticate(const Credentials& account) {
    if (account.Empty()) {
        return Status::Failure(Code::Unauthenticated, "not signed in");
    }
    std::optional<std::string> hash;
    {
        // The lock covers the map access alone, so a slow store lookup does not hold up other
        // requests.
        std::lock_guard lock(accountsMutex_);
        if (const auto known = knownAccounts_.find(account.accountId); known != knownAccounts_.end()) {
            hash = known->second;
        }
    }
    if (!hash) {
        hash = store_.SecretHash(account.accountId);
        // An unknown id is not cached, so an account added later is found on its next request.
        if (!hash) {
            return Status::Failure(Code::UnknownAccount, "no such account");
        }
        std::lock_guard lock(accountsMutex_);
        // Two threads may both have missed the cache and loaded the hash; emplace keeps the entry
        // that came first.
        knownAccounts_.emplace(account.accountId, *hash);
    }
    if (!account_secrets::Matches(account_secrets::Hash(account.secret), *hash)) {
        return Status::Failure(Code::Unauthenticated, "the account's secret does not match");
    }
    return Status::Success();
}

// True when the account that BindUser returns for the user id is the caller's. An empty id is
// turned down before the store is asked. The write methods call this after their format checks, so
// a malformed record never gets as far as BindUser.
bool Service::Owns(const Credentials& account, std::string_view userId) {
    return !userId.empty() && store_.BindUser(userId, account.accountId) == account.accountId;
}

Result<Node> Service::Read(const Credentials& account, std::string_view path) {
    // The return type is spelled out because the branches return different types, a Status and a
    // Node.
    return Guarded<Result<Node>>(account, [&]() -> Result<Node> {
        const auto node = ParseNodePath(path);
        if (!node) {
            return UnknownPath(path);
        }
        return ReadNode(account, *node);
    });
}

Result<Node> Service::ReadNode(const Credentials& account, const NodePath& node) {
    // An empty collection is reported as missing, so a reader cannot tell a list without entries
    // from no list at all.
    const auto objectOrMissing = [](Json object) {
        return object.empty() ? Node::Missing() : Node::Holding(object);
    };
    switch (node.kind) {
    case NodeKind::BanList: {
        Json bans = Json::object();
        for (const std::string& id : store_.Bans()) {
            bans[id] = true;
        }
        return objectOrMissing(std::move(bans));
    }
    case NodeKind::Ban: {
        const auto bans = store_.Bans();
        const bool banned = std::ranges::find(bans, node.key) != bans.end();
        return banned ? Node::Holding(true) : Node::Missing();
    }
    case NodeKind::Grant: {
        // Checked before the lookup, so the answer for another player's grant is the same whether
        // or not one exists.
        if (!Owns(account, node.key)) {
            return Refused("the prayer grant of another player");
        }
        const auto grant = store_.Grant(node.key);
        return grant ? Node::Holding(*grant) : Node::Missing();
    }
    case NodeKind::ChatRoom: {
        // By key, as every node's children: the push keys' order is the order they were made in.
        auto stored = store_.ChatPosts(node.room, 0);
        std::ranges::sort(stored, {}, &StoredChatPost::key);
        Json posts = Json::object();
        for (const StoredChatPost& post : stored) {
            posts[post.key] = post.post.ToJson();
        }
        return objectOrMissing(std::move(posts));
    }
    case NodeKind::ChatPost: {
        const auto stored = store_.FindChatPost(node.room, node.key);
        return stored ? Node::Holding(stored->post.ToJson()) : Node::Missing();
    }
    // Chat and ranking nodes have no ownership check: any signed-in account may read them.
    case NodeKind::RankingBoard: {
        Json entries = Json::object();
        for (const RankingEntry& entry : store_.RankingEntries()) {
            entries[entry.userId] = entry.ToJson();
        }
        return objectOrMissing(std::move(entries));
    }
    case NodeKind::RankingEntry: {
        const auto entry = store_.FindRankingEntry(node.key);
        return entry ? Node::Holding(entry->ToJson()) : Node::Missing();
    }
    case NodeKind::BackupRegistry: {
        // Only the caller's own records: a code is the key to a saved game.
        Json records = Json::object();
        for (const StoredBackupRecord& stored : store_.BackupRecordsOf(account.accountId)) {
            records[stored.key] = stored.record.ToJson();
        }
        return objectOrMissing(std::move(records));
    }
    case NodeKind::BackupRecord: {
        const auto stored = store_.FindBackupRecord(node.key);
        if (!stored) {
            return Node::Missing();
        }
        // The owner is named inside the record, so the record has to be found first. An unknown
        // key therefore gives a missing node, and another player's record a refusal.
        if (!Owns(account, stored->record.userId)) {
            return Refused("the backup record of another player");
        }
        return Node::Holding(stored->record.ToJson());
    }
    }
    // Each case above returns, so this is reached just for a kind the switch does not name.
    return UnknownPath("");
}

Status Service::Write(const Credentials& account, std::string_view path, const Json& value) {
    return Guarded<Status>(account, [&]() -> Status {
        const auto node = ParseNodePath(path);
        if (!node) {
            return UnknownPath(path);
        }
        switch (node->kind) {
        case NodeKind::ChatPost:
            return WriteChatPost(account, *node, value);
        case NodeKind::RankingEntry:
            return WriteRankingEntry(account, *node, value);
        case NodeKind::BackupRecord:
            return WriteBackupRecord(account, *node, value);
        case NodeKind::BanList:
        case NodeKind::Ban:
        case NodeKind::Grant:
            return Refused("only the operator writes " + std::string(path));
        // Covers the chat room, the ranking board and the backup registry. A node kind added later
        // is refused here until it gets its own case.
        default:
            return Refused("a whole list is not written: " + std::string(path));
        }
    });
}

// Checks the record's form, then its time, then its owner, and leaves the pacing and the duplicate
// key to the store, which reports them as a Refusal.
Status Service::WriteChatPost(const Credentials& account, const NodePath& node, const Json& value) {
    auto read = ChatPost::FromJson(value);
    if (auto* problem = std::get_if<std::string>(&read)) {
        return Invalid(*problem);
    }
    ChatPost& post = std::get<ChatPost>(read);
    const auto ticks = RecordTicks(post.postTime, "postTime");
    if (const auto* problem = std::get_if<std::string>(&ticks)) {
        return Invalid("chat post: " + *problem);
    }
    const std::int64_t now = Now();
    const std::int64_t postTicks = std::get<std::int64_t>(ticks);
    // Both ends are allowed: at 12:00:00 a post may declare any time from 11:55:00 to 12:05:00.
    if (postTicks < now - rules::PostTimeSkewTicks || postTicks > now + rules::PostTimeSkewTicks) {
        return Invalid("chat post: \"postTime\" is more than 5 minutes from the backend's clock");
    }
    if (!Owns(account, post.userId)) {
        return Refused("a chat post under another player's user id");
    }
    // Filled by position. The declared time and the arrival time have the same type, so swapping
    // them would still compile.
    const ChatPostAddition addition{
        account.accountId,        node.room,           node.key, post, postTicks, now,
        rules::PostIntervalTicks, rules::ChatKeepCount};
    const auto added = store_.AddChatPost(addition);
    if (const auto* refusal = std::get_if<Refusal>(&added)) {
        return *refusal == Refusal::TooSoon ? Status::Failure(Code::TooSoon, "one chat post every 15 seconds")
                                            : Status::Failure(Code::Conflict, "that post exists");
    }
    // With feedOwnPosts off, the post is stored but not published from here.
    if (options_.feedOwnPosts) {
        // Publishes after the store has accepted the post, because the child carries the sequence
        // the store returned. The path must be the same text that CheckListen builds, since the
        // feed compares paths exactly. The watchers run on this thread before the write returns.
        feed_.Publish("Chat/" + node.room, FedChild::Of(ChildOf(std::get<StoredChatPost>(added))));
    }
    return Status::Success();
}

Status Service::WriteRankingEntry(const Credentials& account, const NodePath& node, const Json& value) {
    auto read = RankingEntry::FromJson(value);
    if (auto* problem = std::get_if<std::string>(&read)) {
        return Invalid(*problem);
    }
    const RankingEntry& entry = std::get<RankingEntry>(read);
    // Reading the board uses userId as the key, so a mismatch would make the entry appear under a
    // different key than the one written.
    if (entry.userId != node.key) {
        return Invalid("ranking entry: \"userId\" is not the entry's key");
    }
    // Checked for being a valid date-time and not used further; the entry keeps the value as the
    // client sent it.
    const auto ticks = RecordTicks(entry.postTime, "postTime");
    if (const auto* problem = std::get_if<std::string>(&ticks)) {
        return Invalid("ranking entry: " + *problem);
    }
    if (!Owns(account, node.key)) {
        return Refused("the ranking entry of another player");
    }
    // The board ages and orders entries by when they arrived, not by the time a client declares.
    const std::int64_t now = Now();
    // The last argument is a point in time, not a duration: the moment 100 days before this post
    // arrived.
    store_.PutRankingEntry(entry, now, rules::RankingKeepCount, now - rules::RankingStaleTicks);
    return Status::Success();
}

Status Service::WriteBackupRecord(const Credentials& account, const NodePath& node, const Json& value) {
    auto read = BackupRecord::FromJson(value);
    if (auto* problem = std::get_if<std::string>(&read)) {
        return Invalid(*problem);
    }
    const BackupRecord& record = std::get<BackupRecord>(read);
    // As with ranking entries, the declared time must be valid but does not decide when the record
    // expires.
    const auto createdTicks = RecordTicks(record.createdAt, "createdAt");
    if (const auto* problem = std::get_if<std::string>(&createdTicks)) {
        return Invalid("backup record: " + *problem);
    }
    if (!Owns(account, record.userId)) {
        return Refused("a backup record under another player's user id");
    }
    const std::int64_t now = Now();
    // Passes the moment three days before now as the cutoff. An empty result means the record was
    // stored; otherwise it tells a backup code already in use from a record key already in use.
    const auto refusal = store_.AddBackupRecord({node.key, record}, now, now - rules::BackupLifetimeTicks);
    if (refusal) {
        return Status::Failure(Code::Conflict, *refusal == Refusal::TokenTaken ? "that backup code is in use"
                                                                               : "that record exists");
    }
    return Status::Success();
}

Result<Node> Service::Take(const Credentials& account, std::string_view path) {
    return Guarded<Result<Node>>(account, [&]() -> Result<Node> {
        const auto node = ParseNodePath(path);
        if (!node) {
            return UnknownPath(path);
        }
        // Has to come before the ownership check, as the key is a user id for a grant but not for
        // every kind of node.
        if (node->kind != NodeKind::Grant) {
            return Refused("only a prayer grant is taken: " + std::string(path));
        }
        if (!Owns(account, node->key)) {
            return Refused("the prayer grant of another player");
        }
        // DeleteNode makes the same store call and drops the result, so taking and deleting a
        // grant differ in what the caller gets back.
        const auto grant = store_.TakeGrant(node->key);
        return grant ? Node::Holding(*grant) : Node::Missing();
    });
}

Status Service::Delete(const Credentials& account, std::string_view path) {
    return Guarded<Status>(account, [&]() -> Status {
        const auto node = ParseNodePath(path);
        if (!node) {
            return UnknownPath(path);
        }
        return DeleteNode(account, *node);
    });
}

// Deleting something that is not there succeeds, so a client can repeat a delete whose answer it
// lost. For chat posts, ranking entries and backup records, ownership is checked just when the
// record exists.
Status Service::DeleteNode(const Credentials& account, const NodePath& node) {
    switch (node.kind) {
    case NodeKind::Grant:
        if (!Owns(account, node.key)) {
            return Refused("the prayer grant of another player");
        }
        store_.TakeGrant(node.key);
        return Status::Success();
    case NodeKind::ChatPost: {
        const auto stored = store_.FindChatPost(node.room, node.key);
        // The author is taken from the stored post, because the room and key in the path do not
        // say who wrote it.
        if (stored && !Owns(account, stored->post.userId)) {
            return Refused("the chat post of another player");
        }
        if (stored) {
            store_.DeleteChatPost(node.room, node.key);
        }
        return Status::Success();
    }
    case NodeKind::RankingEntry: {
        const auto entry = store_.FindRankingEntry(node.key);
        // Here the key is itself the user id, so the entry is needed just to know that it exists.
        if (entry && !Owns(account, node.key)) {
            return Refused("the ranking entry of another player");
        }
        if (entry) {
            store_.DeleteRankingEntry(node.key);
        }
        return Status::Success();
    }
    case NodeKind::BackupRecord: {
        const auto stored = store_.FindBackupRecord(node.key);
        if (stored && !Owns(account, stored->record.userId)) {
            return Refused("the backup record of another player");
        }
        if (stored) {
            store_.DeleteBackupRecord(node.key);
        }
        return Status::Success();
    }
    // Covers the ban nodes and the whole lists.
    default:
        return Refused("only the operator deletes that node");
    }
}

Result<std::string> Service::CheckListen(const Credentials& account, std::string_view path) {
    return Guarded<Result<std::string>>(account, [&]() -> Result<std::string> {
        const auto node = ParseNodePath(path);
        if (!node) {
            return UnknownPath(path);
        }
        if (node->kind != NodeKind::ChatRoom) {
            return Refused("only a chat room is listened to: " + std::string(path));
        }
        // Built from the parsed room and not from the caller's text, as this is the exact path
        // that WriteChatPost publishes under.
        return "Chat/" + node->room;
    });
}

Result<std::vector<ChildAdded>> Service::ChildrenAfter(const Credentials& account, std::string_view path,
                                                       std::int64_t after) {
    const auto room = CheckListen(account, path);
    if (!room.Ok()) {
        return room.GetStatus();
    }
    // Needs its own handler: the Guarded call inside CheckListen has already returned by the time
    // the store is read.
    try {
        std::vector<ChildAdded> children;
        // The path can be dereferenced unchecked because CheckListen has just parsed the same text
        // successfully.
        for (const StoredChatPost& stored : store_.ChatPosts(ParseNodePath(path)->room, after)) {
            children.push_back(ChildOf(stored));
        }
        return children;
    } catch (const StoreError& error) {
        return Status::Failure(Code::Unavailable, std::string("the store failed: ") + error.what());
    }
}

// Blocks the calling thread until stop is requested, and calls onChild on that thread alone. A
// refused path or a failed replay ends it early with that status.
Status Service::Listen(const Credentials& account, std::string_view path, std::int64_t after,
                       const ChildHandler& onChild, std::stop_token stop) {
    const auto room = CheckListen(account, path);
    if (!room.Ok()) {
        return room.GetStatus();
    }
    std::mutex mutex;
    std::condition_variable_any arrived;
    std::deque<FedChildPtr> live;
    // Subscribes before the stored posts are read. In the other order, a post added between the
    // two steps would be in neither. The watcher does no more than queue the child, so a slow
    // listener does not hold up the thread that publishes.
    const auto subscription = feed_.Subscribe(room.Value(), [&](const FedChildPtr& child) {
        {
            std::lock_guard lock(mutex);
            live.push_back(child);
        }
        arrived.notify_all();
    });
    ReplayMerge merge([&onChild](const FedChildPtr& child) { onChild(child->child); });
    auto replay = ChildrenAfter(account, path, after);
    Status status;
    if (!replay.Ok()) {
        status = replay.GetStatus();
    } else {
        std::unique_lock lock(mutex);
        std::deque<FedChildPtr> held;
        held.swap(live);
        // Released before anything is delivered: onChild may take long, and the publishing thread
        // needs this mutex to queue the next child.
        lock.unlock();
        for (const FedChildPtr& child : held) {
            // Goes in before Replay, so the merge holds these children and can drop the ones the
            // replay also contains.
            merge.Live(child);
        }
        merge.Replay(replay.Value());
        lock.lock();
        // A stop request wakes the wait, which then returns whether anything is queued. Children
        // already waiting are therefore still delivered, and the loop ends once the queue is
        // empty.
        while (arrived.wait(lock, stop, [&] { return !live.empty(); })) {
            std::deque<FedChildPtr> batch;
            // Takes the whole queue at once, so that the lock is held for a swap and not for the
            // deliveries.
            batch.swap(live);
            lock.unlock();
            for (const FedChildPtr& child : batch) {
                merge.Live(child);
            }
            lock.lock();
        }
    }
    // Waits for a publish in progress on another thread. The watcher refers to mutex, arrived and
    // live, which are locals here, so it must be finished before they go.
    feed_.Unsubscribe(subscription);
    return status;
}

Status Service::PutFile(const Credentials& account, std::string_view path, const std::string& bytes) {
    return Guarded<Status>(account, [&]() -> Status {
        const auto file = ParseFilePath(path);
        if (!file) {
            return Invalid("no such file path: " + std::string(path));
        }
        // An archive of exactly the limit passes. The size is tested first, so an oversized upload
        // costs no store lookup.
        if (bytes.size() > options_.maxArchiveBytes) {
            return Status::Failure(Code::TooLarge,
                                   "an archive over " + std::to_string(options_.maxArchiveBytes) + " bytes");
        }
        // The backup record has to be written before its archive, because the code gets its owner
        // from there.
        const auto owner = store_.CodeOwner(file->code);
        if (!owner) {
            return Refused("no backup record holds that code");
        }
        if (!Owns(account, *owner)) {
            return Refused("the backup of another player");
        }
        store_.PutArchive(file->code, bytes, Now());
        return Status::Success();
    });
}

Result<std::string> Service::GetFile(const Credentials& account, std::string_view path) {
    return Guarded<Result<std::string>>(account, [&]() -> Result<std::string> {
        const auto file = ParseFilePath(path);
        if (!file) {
            return Invalid("no such file path: " + std::string(path));
        }
        // Whoever has the code may fetch the archive: the code is the key.
        auto bytes = store_.Archive(file->code);
        if (!bytes) {
            return Status::Failure(Code::NotFound, "no archive under that code");
        }
        // Moves the archive out of the optional, since returning *bytes alone would copy the whole
        // archive.
        return std::move(*bytes);
    });
}

// Like GetFile, this asks for no ownership: a signed-in caller who has the code may do it.
Status Service::DeleteFile(const Credentials& account, std::string_view path) {
    return Guarded<Status>(account, [&]() -> Status {
        const auto file = ParseFilePath(path);
        if (!file) {
            return Invalid("no such file path: " + std::string(path));
        }
        // Deleting the archive claims the backup: its user id belongs to the caller from now on.
        store_.ClaimArchive(file->code, account.accountId);
        return Status::Success();
    });
}

// Used for both published and replayed posts, so the two carry the same sequence for ReplayMerge
// to compare.
ChildAdded Service::ChildOf(const StoredChatPost& stored) {
    return {stored.sequence, stored.key, stored.post.ToJson()};
}

} // namespace backend
