#pragma once

#include "online/notifications/local_push_notification.h"
#include "state/services/notification_port.h"

#include <string>

namespace online {

// The game's local notifications on its one channel: when the app is left, the moment the attack
// counts are full again and, once a mine stands, the full mine twelve hours later; everything is
// cancelled at start-up and when the app comes back. The system keeps the schedule.
class LocalNotificationHandle final : public services::NotificationPort {
public:
    static constexpr const char* NormalCannelId = "NormalCannelId";
    // A delay of 0 or less becomes this.
    static constexpr int FallbackDelaySeconds = 180;

    struct NotificationData {
        NotificationData(std::string titleText, std::string messageText, int delaySeconds,
                         std::string channelId);

        std::string title;
        std::string message;
        // Seconds from now.
        int elapsedTime = 0;
        std::string cannelId;
    };

    explicit LocalNotificationHandle(platform::NotificationService& service) : push_(service) {}

    void Clear() override;
    void Load() override;
    // Nothing before the saved game has loaded. The attack counts' notice needs the trusted time.
    void Set() override;

private:
    LocalPushNotification push_;
};

} // namespace online
