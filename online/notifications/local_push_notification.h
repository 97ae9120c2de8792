#pragma once

#include "platform/notification_service.h"

#include <string>

namespace online {

// The game's thin layer over the system's notification service.
class LocalPushNotification {
public:
    static constexpr const char* SmallIcon = "icon_small";
    static constexpr const char* LargeIcon = "icon_large";

    explicit LocalPushNotification(platform::NotificationService& service) : service_(service) {}

    // A channel of high importance that shows badges.
    void RegisterChannel(const std::string& cannelId, const std::string& title,
                         const std::string& description);
    // Shows the notification elapsedTime seconds from now (device UTC); a failure is a developer error.
    void SetAndroidNotification(const std::string& title, const std::string& message, int badgeCount,
                                int elapsedTime, const std::string& cannelId);
    void AllClear();

private:
    platform::NotificationService& service_;
};

} // namespace online
