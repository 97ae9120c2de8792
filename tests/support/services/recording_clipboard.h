#pragma once

#include "state/services/services.h"

#include <string>
#include <vector>

namespace support {

// Keeps the texts copied, and takes them unless told to refuse.
class RecordingClipboard final : public services::ClipboardPort {
public:
    ~RecordingClipboard() override { services::Services::Uninstall(*this); }

    bool Copy(const std::string& text) override {
        if (accepts) {
            copied.push_back(text);
        }
        return accepts;
    }

    bool accepts = true;
    std::vector<std::string> copied;
};

} // namespace support
