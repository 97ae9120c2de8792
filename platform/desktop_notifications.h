#pragma once

#include "engine/lifetime.h"
#include "engine/timer_scheduler.h"
#include "platform/desktop_notifier.h"
#include "platform/notification_service.h"
#include "platform/user_timers.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace platform {

// Local notifications on the desktop, shown by its notification server over the session bus. Where
// the user's service manager runs, each one is left to it as a timer unit that runs the helper
// program at its time, so it comes also after the game has quit; the helper writes the id the server
// gave into the records folder. Without a manager (or a helper) the game shows them itself at their
// time while it runs, minimised or not, and says so once in the log. Cancelling stops the timers and
// takes away every notification shown, the helper's included. Main thread only.
class DesktopNotifications final : public NotificationService {
public:
    // Every timer unit is named so: the prefix, the badge and a random part.
    static constexpr const char* UnitPrefix = "castle-cards-notice-";

    struct Setup {
        // The picture shown with every notification; empty for none.
        std::filesystem::path icon;
        // The program the manager runs (castle-cards-notify); empty: no manager is asked.
        std::filesystem::path helper;
        // Where the helper leaves the ids, one "<unit>.id" file each.
        std::filesystem::path records;
        UserTimers::Programs programs;
    };

    // Due notifications are looked for every second on the timers.
    DesktopNotifications(Setup setup, engine::TimerScheduler& timers);

    void RegisterChannel(const NotificationChannel& channel) override;
    bool Schedule(const Notification& notification) override;
    void CancelAll() override;

    // The helper's own work: shows the notification now and writes its id to the record file.
    static bool ShowAndRecord(const std::filesystem::path& record, const std::string& icon,
                              const std::string& title, const std::string& text,
                              DesktopNotifier::Urgency urgency, std::string& error);

private:
    bool LeaveToManager(const Notification& notification, DesktopNotifier::Urgency urgency);
    void ShowDue();
    void CloseRecorded();
    DesktopNotifier::Urgency UrgencyOf(const std::string& channelId) const;
    void WarnOnce(bool& warned, const std::string& line);

    struct Pending {
        Notification notification;
        DesktopNotifier::Urgency urgency;
    };

    const Setup setup_;
    const UserTimers userTimers_;
    DesktopNotifier notifier_;
    std::map<std::string, NotificationChannel::Importance, std::less<>> channels_;
    std::vector<Pending> pending_;
    std::vector<std::uint32_t> shown_;
    // Set once the manager refused, for the rest of the run.
    bool managerMissing_;
    bool warnedManager_ = false;
    bool warnedServer_ = false;
    engine::Lifetime lifetime_;
};

} // namespace platform
