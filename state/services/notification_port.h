#pragma once

namespace services {

// The local notifications of the one channel, scheduled when the app is left.
class NotificationPort {
public:
    virtual ~NotificationPort() = default;
    // Cancels every scheduled notification and every one on display.
    virtual void Clear() = 0;
    // Registers the channel; the driver calls it at start-up, after Clear.
    virtual void Load() = 0;
    // Schedules the notifications of the saved game as it stands (the app goes to the background).
    virtual void Set() = 0;
};

// No notifications.
class NullNotifications final : public NotificationPort {
public:
    void Clear() override {}
    void Load() override {}
    void Set() override {}
};

} // namespace services
