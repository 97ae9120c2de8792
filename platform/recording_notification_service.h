#pragma once

#include "platform/notification_service.h"

#include <vector>

namespace platform {

// Keeps what it is asked to show and shows nothing: the notifications of headless runs and tests.
// Each notification scheduled is also logged.
class RecordingNotificationService final : public NotificationService {
public:
    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    bool Schedule(const Notification& notification) override;
    void CancelAll() override;

    std::vector<NotificationChannel> channels;
    // Scheduled since the last CancelAll.
    std::vector<Notification> scheduled;
    int cancels = 0;
};

} // namespace platform
