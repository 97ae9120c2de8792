#pragma once

#include "state/services/services.h"

#include <string>
#include <vector>

namespace support {

// Keeps the notification calls in order: "clear", "load", "set".
class RecordingNotifications final : public services::NotificationPort {
public:
    ~RecordingNotifications() override { services::Services::Uninstall(*this); }

    void Clear() override { calls.emplace_back("clear"); }
    void Load() override { calls.emplace_back("load"); }
    void Set() override { calls.emplace_back("set"); }

    std::vector<std::string> calls;
};

} // namespace support
