/*
 * Schedules notifications along two routes: a timer unit handed to the user's service manager, or
 * the pending_ list, which a timer checks each second. The first refusal by the manager sends all
 * later ones to the list. Ids of shown notifications likewise come from two places, shown_ for the
 * game's own and the record files for the helper's, and CancelAll has to go through both. The
 * helper program's side is ShowAndRecord, which uses none of the object's state.
 */
#include "platform/desktop_notifications.h"

#include "engine/atomic_file.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "platform/secure_random.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {
namespace {

// A notification from the list can show up to about this much after its time.
constexpr double PollSeconds = 1;

// Six random bytes give 12 hex digits; the byte 0x3f, for example, becomes "3f".
std::string RandomSuffix() {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string suffix;
    for (const std::uint8_t byte : SecureRandomBytes(6)) {
        suffix += Digits[byte >> 4];
        suffix += Digits[byte & 0xf];
    }
    return suffix;
}

// A missing, empty or non-numeric file and a number beyond 32 bits all give nothing; text after
// the digits is ignored.
std::optional<std::uint32_t> ReadRecord(const std::filesystem::path& file) {
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::uint32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc{} && end != text.data() ? std::optional<std::uint32_t>(id) : std::nullopt;
}

} // namespace

// userTimers_ and managerMissing_ are built from setup_, so setup_ has to stay declared before
// them.
DesktopNotifications::DesktopNotifications(Setup setup, engine::TimerScheduler& timers)
    : setup_(std::move(setup)), userTimers_(setup_.programs),
      managerMissing_(setup_.helper.empty() || setup_.records.empty()) {
    // Tied to lifetime_ because the callback holds a bare this.
    timers.EverySeconds(lifetime_.View(), PollSeconds, [this] { ShowDue(); });
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    channels_[channel.id] = channel.importance;
}

// A channel that was not registered counts as Normal, so channels must be registered before their
// notifications are scheduled; the urgency is fixed then.
DesktopNotifier::Urgency DesktopNotifications::UrgencyOf(const std::string& channelId) const {
    const auto found = channels_.find(channelId);
    return found != channels_.end() && found->second == NotificationChannel::Importance::Low
               ? DesktopNotifier::Urgency::Low
               : DesktopNotifier::Urgency::Normal;
}

void DesktopNotifications::WarnOnce(bool& warned, const std::string& line) {
    if (!std::exchange(warned, true)) {
        engine::LogWarning(line);
    }
}

bool DesktopNotifications::Schedule(const Notification& notification) {
    const DesktopNotifier::Urgency urgency = UrgencyOf(notification.channelId);
    // The notification that meets the refusal is not lost: it falls through to the list below, and
    // so do those after it.
    if (!managerMissing_ && LeaveToManager(notification, urgency)) {
        return true;
    }
    WarnOnce(warnedManager_, "Notifications: the user's service manager cannot be reached; they show only "
                             "while the game runs");
    pending_.push_back({notification, urgency});
    return true;
}

bool DesktopNotifications::LeaveToManager(const Notification& notification,
                                          DesktopNotifier::Urgency urgency) {
    // The random part keeps two notifications with the same badge apart. Badge 3 gives
    // castle-cards-notice-3- and 12 digits, and the record file has the same name plus ".id".
    const std::string unit = UnitPrefix + std::to_string(notification.badge) + "-" + RandomSuffix();
    std::error_code error;
    std::filesystem::create_directories(setup_.records, error);
    // The words after the helper's path are its arguments, in order: record file, icon, urgency as
    // a number, title, text. The helper has to read them in this order.
    const bool started =
        !error && userTimers_.Start(unit, notification.fireTime,
                                    {setup_.helper.string(), (setup_.records / (unit + ".id")).string(),
                                     setup_.icon.string(), std::to_string(static_cast<int>(urgency)),
                                     notification.title, notification.text});
    managerMissing_ = !started;
    return started;
}

void DesktopNotifications::ShowDue() {
    const engine::DateTime now = engine::UtcNow();
    // Due entries leave pending_ before any is shown, so each is tried once; one the server
    // refuses is not tried again.
    std::vector<Pending> due;
    std::erase_if(pending_, [&](Pending& pending) {
        // A fire time equal to now is already due.
        if (engine::CompareInstants(pending.notification.fireTime, now) > 0) {
            return false;
        }
        due.push_back(std::move(pending));
        return true;
    });
    for (const Pending& pending : due) {
        const auto id = notifier_.Notify(setup_.icon.string(), pending.notification.title,
                                         pending.notification.text, pending.urgency);
        if (id) {
            shown_.push_back(*id);
        } else {
            WarnOnce(warnedServer_, "Notifications: none can show: " + notifier_.Error());
        }
    }
}

void DesktopNotifications::CancelAll() {
    pending_.clear();
    // The exchange empties shown_ first, so a second CancelAll does not close the same ids again.
    for (const std::uint32_t id : std::exchange(shown_, {})) {
        notifier_.Close(id);
    }
    CloseRecorded();
    // The pattern goes by the prefix alone, so it also covers timers an earlier run of the game
    // left behind.
    if (!managerMissing_ && !userTimers_.StopMatching(std::string(UnitPrefix) + "*.timer")) {
        managerMissing_ = true;
    }
}

void DesktopNotifications::CloseRecorded() {
    std::error_code error;
    // With a missing or empty records path the iterator starts at its end, and the loop does
    // nothing.
    for (const auto& entry : std::filesystem::directory_iterator(setup_.records, error)) {
        if (entry.path().extension() != ".id") {
            continue;
        }
        if (const auto id = ReadRecord(entry.path())) {
            notifier_.Close(*id);
        }
        // Removed even when no id could be read, so that a broken record does not stay behind.
        std::filesystem::remove(entry.path(), error);
    }
}

bool DesktopNotifications::ShowAndRecord(const std::filesystem::path& record, const std::string& icon,
                                         const std::string& title, const std::string& text,
                                         DesktopNotifier::Urgency urgency, std::string& error) {
    // Makes its own connection to the server, being static and meant for the helper's process.
    DesktopNotifier notifier;
    const auto id = notifier.Notify(icon, title, text, urgency);
    if (!id) {
        error = notifier.Error();
        return false;
    }
    const std::string digits = std::to_string(*id);
    try {
        // Written atomically so that CloseRecorded in a running game does not pick up half a
        // number.
        engine::WriteFileAtomically(
            record, std::span(reinterpret_cast<const std::uint8_t*>(digits.data()), digits.size()),
            engine::FileSync::None);
    } catch (const std::system_error& failure) {
        error = std::string("the id could not be recorded: ") + failure.what();
        // The notification is already on screen at this point; false here means only that
        // CancelAll will not find its id.
        return false;
    }
    return true;
}

} // namespace platform
