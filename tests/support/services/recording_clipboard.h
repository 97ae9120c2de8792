#pragma once

#include "state/services/services.h"

#include <string>
#include <vector>

namespace support {

// Keeps the texts copied.
class RecordingClipboard final : public services::ClipboardPort {
public:
    ~RecordingClipboard() override { services::Services::Uninstall(*this); }

    void Copy(const std::string& text) override { copied.push_back(text); }

    std::vector<std::string> copied;
};

} // namespace support
