#pragma once

#include <string>

namespace services {

// The system clipboard, which the game writes (the user id, a chat message held down).
class ClipboardPort {
public:
    virtual ~ClipboardPort() = default;
    // True once the clipboard holds the text.
    virtual bool Copy(const std::string& text) = 0;
};

// No clipboard: every text is refused.
class NullClipboard final : public ClipboardPort {
public:
    bool Copy(const std::string&) override { return false; }
};

} // namespace services
