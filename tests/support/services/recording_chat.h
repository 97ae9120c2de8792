#pragma once

#include "state/services/services.h"

#include <vector>

namespace support {

// Answers the unread count the test sets, and keeps the read times it was asked with.
class RecordingChat final : public services::ChatPort {
public:
    ~RecordingChat() override { services::Services::Uninstall(*this); }

    int UnreadCount(engine::DateTime lastReadTime) override {
        askedSince.push_back(lastReadTime);
        return unread;
    }

    int unread = 0;
    std::vector<engine::DateTime> askedSince;
};

} // namespace support
