#pragma once

#include "engine/date_time.h"

#include <string>

namespace platform {

// The channel a game's notifications go out on.
struct NotificationChannel {
    enum class Importance { Low, Default, High };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool showBadge = false;
};

// One notification to show at a time of its own.
struct Notification {
    std::string title;
    std::string text;
    // Icons by the app's resource names.
    std::string smallIcon;
    std::string largeIcon;
    // UTC.
    engine::DateTime fireTime;
    int badge = 0;
    std::string channelId;
};

// The system's local notifications: scheduled ahead, shown at their time.
class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // False when the system cannot take it.
    virtual bool Schedule(const Notification& notification) = 0;
    // Cancels every scheduled notification and takes every shown one away.
    virtual void CancelAll() = 0;
};

} // namespace platform
