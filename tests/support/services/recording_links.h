#pragma once

#include "state/services/services.h"

#include <string>
#include <vector>

namespace support {

// Keeps the pages asked for, and opens them unless told to fail.
class RecordingLinks final : public services::LinkPort {
public:
    ~RecordingLinks() override { services::Services::Uninstall(*this); }

    bool Open(const std::string& url) override {
        asked.push_back(url);
        if (opens) {
            opened.push_back(url);
        }
        return opens;
    }

    bool opens = true;
    std::vector<std::string> asked;
    std::vector<std::string> opened;
};

} // namespace support
