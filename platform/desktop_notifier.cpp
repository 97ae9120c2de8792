/*
 * Talks to the desktop's notification server through sd-bus. Notify and Close share one
 * connection, opened on first need and kept until the destructor, and each wraps its request in a
 * Call that sends it and waits for the answer. A failure gives none or false and leaves its reason
 * in error_. The calls block the calling thread.
 */
#include "platform/desktop_notifier.h"

#include <cstring>
#include <systemd/sd-bus.h>

namespace platform {
namespace {

constexpr const char* Service = "org.freedesktop.Notifications";
constexpr const char* ObjectPath = "/org/freedesktop/Notifications";
constexpr const char* Interface = "org.freedesktop.Notifications";
// Three seconds, after which a server that does not answer counts as a failure.
constexpr std::uint64_t CallTimeoutMicroseconds = 3'000'000;
// The server's own default display time.
constexpr std::int32_t DefaultExpiry = -1;

// One method call on the server, owning its messages.
class Call {
public:
    // The unref calls accept null, so this also holds when Run stopped before a message or a reply
    // existed.
    ~Call() {
        sd_bus_message_unref(request_);
        sd_bus_message_unref(reply_);
        sd_bus_error_free(&error_);
    }
    // Sends the method with the arguments append adds and waits for the reply; false (with why)
    // when it failed.
    template <class Append> bool Run(sd_bus* bus, const char* method, Append append, std::string& why) {
        // Each step runs only while result is not negative, so the first failure skips the rest
        // and its code reaches the message below.
        int result = sd_bus_message_new_method_call(bus, &request_, Service, ObjectPath, Interface, method);
        if (result >= 0) {
            result = append(request_);
        }
        if (result >= 0) {
            result = sd_bus_call(bus, request_, CallTimeoutMicroseconds, &error_, &reply_);
        }
        if (result < 0) {
            // The server's own error text is preferred; without one, the negative result is an
            // errno value with its sign turned.
            why = std::string(method) +
                  " failed: " + (error_.message != nullptr ? error_.message : std::strerror(-result));
        }
        return result >= 0;
    }
    sd_bus_message* Reply() const { return reply_; }

private:
    sd_bus_message* request_ = nullptr;
    sd_bus_message* reply_ = nullptr;
    sd_bus_error error_ = SD_BUS_ERROR_NULL;
};

} // namespace

DesktopNotifier::~DesktopNotifier() {
    // Sends what is still queued before closing; a connection that was never opened is null, which
    // the call accepts.
    sd_bus_flush_close_unref(bus_);
}

sd_bus* DesktopNotifier::Bus() {
    // A failed opening leaves bus_ null, so the next call tries again, as when the session bus
    // comes up later.
    if (bus_ == nullptr) {
        const int opened = sd_bus_open_user(&bus_);
        if (opened < 0) {
            bus_ = nullptr;
            error_ = std::string("no session bus: ") + std::strerror(-opened);
        }
    }
    return bus_;
}

// Servers may read the body as markup, so its special characters are escaped: "a<b" becomes
// "a&lt;b". Going character by character keeps the ampersands added here from being escaped again.
std::string DesktopNotifier::PlainBody(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::optional<std::uint32_t> DesktopNotifier::Notify(const std::string& icon, const std::string& title,
                                                     const std::string& text, Urgency urgency) {
    sd_bus* bus = Bus();
    Call call;
    const auto arguments = [&](sd_bus_message* request) {
        // The letters give the argument types in order: application name, id to replace (0 for a
        // new notification), icon, title, body, and a list of actions whose 0 is its count. The
        // title goes unescaped; only the body may carry markup.
        int result = sd_bus_message_append(request, "susssas", AppName, std::uint32_t{0}, icon.c_str(),
                                           title.c_str(), PlainBody(text).c_str(), 0);
        if (result >= 0) {
            // The hints are a dictionary with one entry, the urgency, which the protocol wants as
            // a single byte (y).
            result = sd_bus_message_append(request, "a{sv}", 1, "urgency", "y",
                                           static_cast<std::uint8_t>(urgency));
        }
        return result >= 0 ? sd_bus_message_append(request, "i", DefaultExpiry) : result;
    };
    std::uint32_t id = 0;
    // Without a bus the call is skipped, and error_ keeps the reason Bus() stored.
    if (bus == nullptr || !call.Run(bus, "Notify", arguments, error_)) {
        return std::nullopt;
    }
    if (sd_bus_message_read(call.Reply(), "u", &id) < 0) {
        error_ = "Notify answered without an id";
        return std::nullopt;
    }
    return id;
}

bool DesktopNotifier::Close(std::uint32_t id) {
    sd_bus* bus = Bus();
    Call call;
    // False can also mean that the server refused the id, for instance because that notification
    // is already gone.
    return bus != nullptr &&
           call.Run(
               bus, "CloseNotification",
               [id](sd_bus_message* request) { return sd_bus_message_append(request, "u", id); }, error_);
}

} // namespace platform
