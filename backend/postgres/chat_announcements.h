#pragma once

#include "backend/postgres/postgres_store.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace backend {

// Listens on the chat channel of a PostgreSQL database on a thread of its own and hands each
// announced post on, so a server instance hears of posts stored by every instance. When its
// connection is lost it tells so (posts may have been missed) and connects again every second.
class ChatAnnouncements {
public:
    using OnPost = std::function<void(const PostgresStore::Announced& post)>;
    using OnLost = std::function<void()>;

    ChatAnnouncements(std::string conninfo, OnPost onPost, OnLost onLost);
    // Stops listening and waits for the thread.
    ~ChatAnnouncements();
    ChatAnnouncements(const ChatAnnouncements&) = delete;
    ChatAnnouncements& operator=(const ChatAnnouncements&) = delete;

    // Whether the first LISTEN has been set up (waits up to the guard).
    bool WaitUntilListening(double guardSeconds);

private:
    void Run(std::stop_token stop);

    const std::string conninfo_;
    const OnPost onPost_;
    const OnLost onLost_;
    std::mutex mutex_;
    std::condition_variable_any listeningChanged_;
    bool listening_ = false;
    std::jthread thread_;
};

} // namespace backend
