/*
 * Keeps scheduled notifications in a list that grows until CancelAll empties it, and logs the
 * delay and text of each one.
 */
#include "platform/recording_notification_service.h"

#include "engine/clock.h"
#include "engine/log.h"

#include <cmath>
#include <string>

namespace platform {

bool RecordingNotificationService::Schedule(const Notification& notification) {
    scheduled.push_back(notification);
    // The delay is logged to the nearest whole second, so 59.6 reads as 60.
    const double seconds = engine::SecondsBetween(engine::UtcNow(), notification.fireTime);
    engine::LogDebug("Notification " + std::to_string(notification.badge) + " in " +
                     std::to_string(std::lround(seconds)) + " s: " + notification.title + " - " +
                     notification.text);
    return true;
}

// Counts even when nothing was scheduled; channels stay registered.
void RecordingNotificationService::CancelAll() {
    scheduled.clear();
    ++cancels;
}

} // namespace platform
