#pragma once

#include "state/services/services.h"

#include <string>
#include <vector>

namespace support {

// Keeps the pages opened.
class RecordingLinks final : public services::LinkPort {
public:
    ~RecordingLinks() override { services::Services::Uninstall(*this); }

    void Open(const std::string& url) override { opened.push_back(url); }

    std::vector<std::string> opened;
};

} // namespace support
