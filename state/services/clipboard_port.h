#pragma once

#include <string>

namespace services {

// The system clipboard, which the game writes (the user id, a chat message held down).
class ClipboardPort {
public:
    virtual ~ClipboardPort() = default;
    virtual void Copy(const std::string& text) = 0;
};

// Keeps nothing.
class NullClipboard final : public ClipboardPort {
public:
    void Copy(const std::string&) override {}
};

} // namespace services
