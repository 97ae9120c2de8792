/*
 * Answers desktop notification calls on the user's session bus and stores what they carried. The
 * constructor claims the bus name and only then starts the thread that runs Serve, which from
 * there on drives the connection. The sd-bus callbacks run inside sd_bus_process on that thread
 * and pass their data to Take and Close. Other threads read copies through Notified and Closed, so
 * one mutex guards both lists.
 */
#include "tests/support/notification_server.h"

#include <cstring>
#include <stdexcept>
#include <systemd/sd-bus.h>

namespace support {
namespace {

int OnNotify(sd_bus_message* message, void* server, sd_bus_error*) {
    NotificationServer::Received received;
    const char* appName = nullptr;
    const char* icon = nullptr;
    const char* summary = nullptr;
    const char* body = nullptr;
    std::uint32_t replaces = 0;
    // Reads must follow the order of the Notify signature in ServerTable; its last integer is left
    // unread.
    int result = sd_bus_message_read(message, "susss", &appName, &replaces, &icon, &summary, &body);
    if (result >= 0) {
        result = sd_bus_message_skip(message, "as");
    }
    if (result >= 0) {
        result = sd_bus_message_enter_container(message, 'a', "{sv}");
    }
    // Entering yields 0 at the end of the array, which ends the loop; an empty one leaves urgency
    // at -1.
    while (result >= 0 && sd_bus_message_enter_container(message, 'e', "sv") > 0) {
        const char* key = nullptr;
        result = sd_bus_message_read(message, "s", &key);
        if (result >= 0 && std::strcmp(key, "urgency") == 0) {
            std::uint8_t urgency = 0;
            result = sd_bus_message_read(message, "v", "y", &urgency);
            received.urgency = urgency;
        } else if (result >= 0) {
            result = sd_bus_message_skip(message, "v");
        }
        sd_bus_message_exit_container(message);
    }
    if (result < 0) {
        return result;
    }
    // The pointers refer to memory the message owns, so the text is copied into strings here.
    received.appName = appName;
    received.icon = icon;
    received.summary = summary;
    received.body = body;
    return sd_bus_reply_method_return(message, "u", static_cast<NotificationServer*>(server)->Take(received));
}

int OnClose(sd_bus_message* message, void* server, sd_bus_error*) {
    std::uint32_t id = 0;
    const int result = sd_bus_message_read(message, "u", &id);
    if (result < 0) {
        return result;
    }
    static_cast<NotificationServer*>(server)->Close(id);
    return sd_bus_reply_method_return(message, "");
}

const sd_bus_vtable ServerTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", OnNotify, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("CloseNotification", "u", "", OnClose, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_VTABLE_END,
};

} // namespace

NotificationServer::NotificationServer() {
    if (sd_bus_open_user(&bus_) < 0 ||
        sd_bus_add_object_vtable(bus_, nullptr, "/org/freedesktop/Notifications",
                                 "org.freedesktop.Notifications", ServerTable, this) < 0 ||
        sd_bus_request_name(bus_, "org.freedesktop.Notifications", 0) < 0) {
        // The destructor does not run when a constructor throws, so the connection is released
        // here.
        sd_bus_flush_close_unref(bus_);
        throw std::runtime_error("NotificationServer: the server's name cannot be taken on the session bus");
    }
    thread_ = std::thread([this] { Serve(); });
}

NotificationServer::~NotificationServer() {
    // The thread uses bus_, so it must have ended before the connection is released.
    stop_ = true;
    thread_.join();
    sd_bus_flush_close_unref(bus_);
}

void NotificationServer::Serve() {
    while (!stop_) {
        // A positive result means something was processed and more may be queued, so waiting comes
        // only after the queue is drained.
        if (sd_bus_process(bus_, nullptr) > 0) {
            continue;
        }
        // The timeout is in microseconds: an idle thread looks at stop_ again after at most about
        // 20 ms.
        sd_bus_wait(bus_, 20'000);
    }
}

std::uint32_t NotificationServer::Take(Received received) {
    std::lock_guard lock(mutex_);
    // Entries are never removed, so ids run 1, 2, 3 and 0 is never handed out.
    received.id = static_cast<std::uint32_t>(notified_.size()) + 1;
    notified_.push_back(std::move(received));
    return notified_.back().id;
}

void NotificationServer::Close(std::uint32_t id) {
    std::lock_guard lock(mutex_);
    closed_.push_back(id);
}

std::vector<NotificationServer::Received> NotificationServer::Notified() const {
    std::lock_guard lock(mutex_);
    return notified_;
}

std::vector<std::uint32_t> NotificationServer::Closed() const {
    std::lock_guard lock(mutex_);
    return closed_;
}

} // namespace support
