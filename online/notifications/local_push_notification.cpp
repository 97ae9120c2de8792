/*
 * Fills in the platform's channel and notification structures and passes them on, one service call
 * per method. It keeps only a reference to the service, which therefore has to outlive it.
 */
#include "online/notifications/local_push_notification.h"

#include "engine/clock.h"
#include "state/util/util.h"

namespace online {

void LocalPushNotification::RegisterChannel(const std::string& cannelId, const std::string& title,
                                            const std::string& description) {
    service_.RegisterChannel(
        {cannelId, title, description, platform::NotificationChannel::Importance::High, true});
}

void LocalPushNotification::SetAndroidNotification(const std::string& title, const std::string& message,
                                                   int badgeCount, int elapsedTime,
                                                   const std::string& cannelId) {
    // The delay turns into a fixed instant here: 180 asked for at 10:00:00 UTC gives 10:03:00 UTC.
    const platform::Notification notification{
        title, message, SmallIcon, LargeIcon, engine::UtcNow().AddSeconds(elapsedTime), badgeCount, cannelId};
    // The caller learns nothing of a failure and goes on with its next notice.
    if (!service_.Schedule(notification)) {
        Util::ErrorLog("The notification \"" + title + "\" could not be scheduled");
    }
}

void LocalPushNotification::AllClear() {
    service_.CancelAll();
}

} // namespace online
