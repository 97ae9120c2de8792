#pragma once

#include "state/services/services.h"

#include <string>
#include <vector>

namespace support {

// Keeps the texts copied, or takes none while refusing.
class RecordingClipboard final : public services::ClipboardPort {
public:
    ~RecordingClipboard() override { services::Services::Uninstall(*this); }

    bool Copy(const std::string& text) override {
        if (refusing) {
            return false;
        }
        copied.push_back(text);
        return true;
    }

    std::vector<std::string> copied;
    bool refusing = false;
};

} // namespace support
