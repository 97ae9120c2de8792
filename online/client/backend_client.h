#pragma once

#include "backend/api/api.h"
#include "backend/records/push_key.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace online {

class DatabaseReference;

// A child-added report: the child, or the error of a watch that failed (it is watched again).
struct ChildEvent {
    std::string key;
    backend::Json value;
    std::optional<backend::Status> error;
};

// Ends a watch when told or when it goes; no report reaches the handler afterwards.
class ChildListener {
public:
    ChildListener() = default;
    ~ChildListener() { Detach(); }
    ChildListener(ChildListener&& other) noexcept = default;
    ChildListener& operator=(ChildListener&& other) noexcept;
    ChildListener(const ChildListener&) = delete;
    ChildListener& operator=(const ChildListener&) = delete;

    // Main thread.
    void Detach();
    bool Attached() const { return state_ != nullptr; }

private:
    friend class BackendClient;
    struct State;
    explicit ChildListener(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

// The game's client of the online service, over either home of it (in process or a server): the
// game never knows which. Calls return at once; their completions run on the client's worker
// thread, in the order the calls were made, each with its result (a failure is a result too, never
// silence). Child-added reports run on the main thread, through the engine's dispatcher. A call
// made before the sign-in completed fails Unauthenticated.
class BackendClient {
public:
    using Done = std::function<void(const backend::Status& status)>;
    using NodeDone = std::function<void(const backend::Result<backend::Node>& node)>;
    using SignInDone = std::function<void(const backend::Result<backend::Credentials>& account)>;
    using ChildHandler = std::function<void(const ChildEvent& event)>;

    explicit BackendClient(std::unique_ptr<backend::Api> api);
    // Finishes the call under way; the calls still queued complete with Unavailable.
    ~BackendClient();
    BackendClient(const BackendClient&) = delete;
    BackendClient& operator=(const BackendClient&) = delete;

    // Signs in with the account kept from an earlier run, or, when there is none or the backend
    // does not know it, asks for a new one with the app's key. Done gets the account to keep.
    void SignIn(backend::AppKey key, backend::Credentials stored, SignInDone done);
    bool SignedIn() const;

    void Read(std::string path, NodeDone done);
    // The value is JSON text, written as it stands (Invalid when it does not parse).
    void Write(std::string path, std::string rawJson, Done done);
    void Take(std::string path, NodeDone done);
    void Delete(std::string path, Done done);
    // Reports every child of the node, then each one added later, until the listener goes.
    ChildListener ListenChildAdded(std::string path, ChildHandler handler);

    void PutFile(std::string path, std::filesystem::path localFile, Done done);
    // Writes the file beside its place and renames it in once whole.
    void GetFile(std::string path, std::filesystem::path localFile, Done done);
    void DeleteFile(std::string path, Done done);

    // A key for a new child: 20 characters that sort in the order they were made.
    std::string NewPushKey();
    DatabaseReference Reference(std::string path);

    // Blocks until every call made so far has completed (tests, shutdown of a tool).
    void WaitUntilIdle();

private:
    using Task = std::function<void(bool closing)>;

    void Enqueue(Task task);
    void Work(std::stop_token stop);
    void Watch(std::shared_ptr<ChildListener::State> state, std::stop_token stop);
    backend::Credentials Account() const;

    std::unique_ptr<backend::Api> api_;
    backend::PushKey pushKeys_;

    mutable std::mutex accountMutex_;
    backend::Credentials account_;

    std::mutex queueMutex_;
    std::condition_variable_any queueChanged_;
    std::deque<Task> queue_;
    bool busy_ = false;

    std::mutex watchersMutex_;
    std::vector<std::jthread> watchers_;
    std::jthread worker_;
};

} // namespace online
