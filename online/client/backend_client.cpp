/*
 * Runs calls to the online service off the caller's thread and answers through callbacks. Calls
 * such as Read and Write become tasks in one queue, which a single worker empties in order, so a
 * task can rely on what earlier ones left, such as the account SignIn stores. Watches bypass the
 * queue: each has its own thread, which blocks in the API's Listen and posts what it hears to the
 * main thread. The queue, the account and the list of watchers have a mutex each, and the queue's
 * is released while a task runs.
 */
#include "online/client/backend_client.h"

#include "engine/main_thread_dispatcher.h"
#include "online/client/database_reference.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <system_error>

namespace online {
using backend::Code;
using backend::Status;

namespace {

// A failed watch is tried again after this, doubling up to a minute while it keeps failing.
constexpr auto FirstRetryDelay = std::chrono::seconds(5);
constexpr auto LongestRetryDelay = std::chrono::seconds(60);

Status Closing() {
    return Status::Failure(Code::Unavailable, "the backend client is closing");
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return in.bad() ? std::nullopt : std::optional(std::move(bytes));
}

// The bytes go to a neighbour first, "save.dat.part" for "save.dat", so a failed write leaves an
// earlier file as it was.
bool WriteWholeFile(const std::filesystem::path& file, const std::string& bytes) {
    const std::filesystem::path partial = file.string() + ".part";
    {
        // The inner block closes the stream before the rename, which Windows refuses for a file
        // still open.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    return !error;
}

} // namespace

// What a watch's thread and the main thread share: the handler runs only while attached.
struct ChildListener::State {
    std::string path;
    BackendClient::ChildHandler handler;
    std::atomic<bool> attached{true};
    std::stop_source stop;
};

// The watch held so far is detached first, or it would run on with no listener to stop it.
ChildListener& ChildListener::operator=(ChildListener&& other) noexcept {
    if (this != &other) {
        Detach();
        state_ = std::move(other.state_);
    }
    return *this;
}

// Does not wait for the watch's thread. Reports already posted keep the state alive through their
// own pointer, but find attached false. A second call does nothing.
void ChildListener::Detach() {
    if (state_) {
        state_->attached = false;
        state_->stop.request_stop();
        state_.reset();
    }
}

// The worker thread starts while worker_ is being built and uses the queue and its mutex, so
// worker_ must stay declared after them.
BackendClient::BackendClient(std::unique_ptr<backend::Api> api)
    : api_(std::move(api)), worker_([this](std::stop_token stop) { Work(stop); }) {}

BackendClient::~BackendClient() {
    worker_.request_stop();
    worker_.join();
    std::lock_guard lock(watchersMutex_);
    // All watches are told to stop before any is joined, so their endings overlap instead of
    // adding up.
    for (std::jthread& watcher : watchers_) {
        watcher.request_stop();
    }
    watchers_.clear();
}

void BackendClient::Enqueue(Task task) {
    {
        std::lock_guard lock(queueMutex_);
        queue_.push_back(std::move(task));
    }
    // The worker and WaitUntilIdle share this condition, so waking just one waiter could wake the
    // wrong one.
    queueChanged_.notify_all();
}

void BackendClient::Work(std::stop_token stop) {
    std::unique_lock lock(queueMutex_);
    while (true) {
        queueChanged_.wait(lock, stop, [&] { return !queue_.empty(); });
        if (stop.stop_requested()) {
            break;
        }
        Task task = std::move(queue_.front());
        queue_.pop_front();
        // Set under the same lock as the pop, so WaitUntilIdle cannot see an empty queue while the
        // last task has yet to run.
        busy_ = true;
        // A completion may make another call, and Enqueue takes this mutex.
        lock.unlock();
        task(false);
        lock.lock();
        busy_ = false;
        queueChanged_.notify_all();
    }
    std::deque<Task> left;
    left.swap(queue_);
    lock.unlock();
    for (Task& task : left) {
        task(true);
    }
}

// Must not be called from a completion: busy_ stays true until that completion returns, so the
// wait would never end.
void BackendClient::WaitUntilIdle() {
    std::unique_lock lock(queueMutex_);
    queueChanged_.wait(lock, [&] { return queue_.empty() && !busy_; });
}

backend::Credentials BackendClient::Account() const {
    std::lock_guard lock(accountMutex_);
    return account_;
}

bool BackendClient::SignedIn() const {
    return !Account().Empty();
}

// Only UnknownAccount replaces a stored account with a new one. Other failures, such as a timeout,
// go to done unchanged, so a passing outage does not cost the player the account.
void BackendClient::SignIn(backend::AppKey key, backend::Credentials stored, SignInDone done) {
    Enqueue([this, key = std::move(key), stored = std::move(stored), done = std::move(done)](bool closing) {
        if (closing) {
            done(Closing());
            return;
        }
        backend::Result<backend::Credentials> account = stored;
        if (stored.Empty()) {
            account = api_->CreateAccount(key);
        } else if (const Status checked = api_->SignIn(stored); !checked.Ok()) {
            account = checked.code == Code::UnknownAccount ? api_->CreateAccount(key)
                                                           : backend::Result<backend::Credentials>(checked);
        }
        if (account.Ok()) {
            std::lock_guard lock(accountMutex_);
            account_ = account.Value();
        }
        done(account);
    });
}

// Account() is read when the task runs, so a Read queued right behind SignIn goes out with the
// account just obtained.
void BackendClient::Read(std::string path, NodeDone done) {
    Enqueue([this, path = std::move(path), done = std::move(done)](bool closing) {
        done(closing ? backend::Result<backend::Node>(Closing()) : api_->Read(Account(), path));
    });
}

void BackendClient::Write(std::string path, std::string rawJson, Done done) {
    Enqueue(
        [this, path = std::move(path), rawJson = std::move(rawJson), done = std::move(done)](bool closing) {
            if (closing) {
                done(Closing());
                return;
            }
            // Parsing without exceptions yields a discarded value for bad text; a throw would
            // escape the worker thread and end the program.
            const backend::Json value = backend::Json::parse(rawJson, nullptr, false);
            if (value.is_discarded()) {
                done(Status::Failure(Code::Invalid, "the value is not JSON"));
                return;
            }
            done(api_->Write(Account(), path, value));
        });
}

void BackendClient::Take(std::string path, NodeDone done) {
    Enqueue([this, path = std::move(path), done = std::move(done)](bool closing) {
        done(closing ? backend::Result<backend::Node>(Closing()) : api_->Take(Account(), path));
    });
}

void BackendClient::Delete(std::string path, Done done) {
    Enqueue([this, path = std::move(path), done = std::move(done)](bool closing) {
        done(closing ? Closing() : api_->Delete(Account(), path));
    });
}

// The file is read when the task's turn comes, so it must stay in place until done runs.
void BackendClient::PutFile(std::string path, std::filesystem::path localFile, Done done) {
    Enqueue([this, path = std::move(path), localFile = std::move(localFile),
             done = std::move(done)](bool closing) {
        if (closing) {
            done(Closing());
            return;
        }
        const auto bytes = ReadWholeFile(localFile);
        done(bytes ? api_->PutFile(Account(), path, *bytes)
                   : Status::Failure(Code::NotFound, "cannot read " + localFile.string()));
    });
}

void BackendClient::GetFile(std::string path, std::filesystem::path localFile, Done done) {
    Enqueue([this, path = std::move(path), localFile = std::move(localFile),
             done = std::move(done)](bool closing) {
        if (closing) {
            done(Closing());
            return;
        }
        const auto bytes = api_->GetFile(Account(), path);
        if (!bytes.Ok()) {
            done(bytes.GetStatus());
            return;
        }
        done(WriteWholeFile(localFile, bytes.Value())
                 ? Status::Success()
                 : Status::Failure(Code::Unavailable, "cannot write " + localFile.string()));
    });
}

void BackendClient::DeleteFile(std::string path, Done done) {
    Enqueue([this, path = std::move(path), done = std::move(done)](bool closing) {
        done(closing ? Closing() : api_->DeleteFile(Account(), path));
    });
}

std::string BackendClient::NewPushKey() {
    return pushKeys_.Next();
}

DatabaseReference BackendClient::Reference(std::string path) {
    return DatabaseReference(*this, std::move(path));
}

ChildListener BackendClient::ListenChildAdded(std::string path, ChildHandler handler) {
    auto state = std::make_shared<ChildListener::State>();
    state->path = std::move(path);
    state->handler = std::move(handler);
    // A detached watch's thread ends within a second (a stream notices its stop that often); the
    // client joins it when it goes, so a detach never blocks the main thread.
    std::lock_guard lock(watchersMutex_);
    watchers_.emplace_back([this, state](std::stop_token clientStop) {
        // Detach stops the state's own source, while the client's destructor stops the thread's;
        // forwarding the second to the first leaves Watch one token to follow.
        std::stop_callback forward(clientStop, [&] { state->stop.request_stop(); });
        Watch(state, state->stop.get_token());
    });
    return ChildListener(state);
}

// Each try passes the highest sequence heard so far and reads the account anew, so a watch begun
// before sign-in picks the account up on a later try.
void BackendClient::Watch(std::shared_ptr<ChildListener::State> state, std::stop_token stop) {
    const auto deliver = [state](ChildEvent event) {
        engine::MainThreadDispatcher::Instance().Post([state, event = std::move(event)] {
            // Checked on the main thread, where Detach also runs, so no report can slip in after a
            // detach.
            if (state->attached) {
                state->handler(event);
            }
        });
    };
    std::int64_t last = 0;
    auto delay = FirstRetryDelay;
    bool reported = false;
    while (!stop.stop_requested()) {
        bool heard = false;
        const Status status = api_->Listen(
            Account(), state->path, last,
            [&](const backend::ChildAdded& child) {
                last = std::max(last, child.sequence);
                heard = true;
                deliver({child.key, child.value, std::nullopt});
            },
            stop);
        if (stop.stop_requested()) {
            break;
        }
        if (heard) {
            // A child heard shows the connection worked, so the next break starts from the short
            // delay and gets its own report.
            delay = FirstRetryDelay;
            reported = false;
        }
        // One report per run of failures, however often the watch is tried meanwhile.
        if (!reported) {
            // Ok without a stop still means the stream is over, so it is reported as Unavailable.
            deliver({{}, {}, status.Ok() ? Status::Failure(Code::Unavailable, "the watch ended") : status});
            reported = true;
        }
        std::mutex sleepMutex;
        std::unique_lock sleep(sleepMutex);
        std::condition_variable_any().wait_for(sleep, stop, delay, [] { return false; });
        // Failures in a row wait 5, 10, 20, 40 and then 60 seconds: 40 doubled is 80, which the
        // limit cuts.
        delay = std::min(delay * 2, LongestRetryDelay);
    }
}

} // namespace online
