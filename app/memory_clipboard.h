#pragma once

#include "state/services/clipboard_port.h"

#include <string>

namespace app {

// The clipboard of a run without a window, installed for its lifetime: it takes every text, so a copy
// there is answered as a window's clipboard answers it (nothing in such a run pastes).
class MemoryClipboard final : public services::ClipboardPort {
public:
    MemoryClipboard();
    ~MemoryClipboard() override;
    MemoryClipboard(const MemoryClipboard&) = delete;
    MemoryClipboard& operator=(const MemoryClipboard&) = delete;

    bool Copy(const std::string& text) override;
};

} // namespace app
