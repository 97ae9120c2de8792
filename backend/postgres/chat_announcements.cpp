/*
 * Keeps one thread on a database connection that LISTENs for chat posts and calls back for each
 * readable one. Run loops over connecting, listening and polling until stop; a StoreError drops
 * the connection and leads to a pause and a new try. Both callbacks run on that thread, so a slow
 * one delays later posts.
 */
#include "backend/postgres/chat_announcements.h"

#include <chrono>
#include <memory>
#include <poll.h>

namespace backend {
namespace {

constexpr int PollMilliseconds = 200;
constexpr auto ReconnectDelay = std::chrono::seconds(1);

} // namespace

// thread_ is declared last, so the mutex, condition and callbacks exist before Run starts and are
// still there while the jthread joins on destruction.
ChatAnnouncements::ChatAnnouncements(std::string conninfo, OnPost onPost, OnLost onLost)
    : conninfo_(std::move(conninfo)), onPost_(std::move(onPost)), onLost_(std::move(onLost)),
      thread_([this](std::stop_token stop) { Run(stop); }) {}

ChatAnnouncements::~ChatAnnouncements() {
    thread_.request_stop();
}

bool ChatAnnouncements::WaitUntilListening(double guardSeconds) {
    std::unique_lock lock(mutex_);
    return listeningChanged_.wait_for(lock, std::chrono::duration<double>(guardSeconds),
                                      [&] { return listening_; });
}

void ChatAnnouncements::Run(std::stop_token stop) {
    bool everListened = false;
    while (!stop.stop_requested()) {
        try {
            PostgresConnection connection(conninfo_);
            connection.Script(std::string("LISTEN ") + PostgresStore::ChatChannel);
            {
                std::lock_guard lock(mutex_);
                listening_ = true;
            }
            listeningChanged_.notify_all();
            if (everListened && onLost_) {
                // Posts stored while no connection listened were not heard.
                onLost_();
            }
            everListened = true;
            while (!stop.stop_requested()) {
                pollfd wait{connection.Socket(), POLLIN, 0};
                // The short timeout lets a stop be seen within about 200 ms even when nothing
                // arrives.
                if (poll(&wait, 1, PollMilliseconds) < 0) {
                    continue;
                }
                for (const std::string& payload : connection.Notifications()) {
                    if (const auto post = PostgresStore::ReadAnnouncement(payload)) {
                        onPost_(*post);
                    }
                }
            }
        } catch (const StoreError&) {
            // Told at the loss and again at each failed retry; failures before the first LISTEN
            // stay silent.
            if (everListened && onLost_) {
                onLost_();
            }
            std::mutex sleepMutex;
            std::unique_lock lock(sleepMutex);
            // Nothing notifies this condition: the wait ends after the delay or as soon as stop is
            // requested.
            std::condition_variable_any().wait_for(lock, stop, ReconnectDelay, [] { return false; });
        }
    }
}

} // namespace backend
