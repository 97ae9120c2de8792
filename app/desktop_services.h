#pragma once

#include "state/services/clipboard_port.h"
#include "state/services/link_port.h"

#include <string>

namespace engine::sdl {
class SdlWindow;
}

namespace app {

// The desktop's browser as the game's links, installed for its lifetime. Only web pages (http and
// https) are handed on: any other address, from the content or the settings file alike, is refused
// and logged, and nothing starts.
class DesktopLinks final : public services::LinkPort {
public:
    DesktopLinks();
    ~DesktopLinks() override;
    DesktopLinks(const DesktopLinks&) = delete;
    DesktopLinks& operator=(const DesktopLinks&) = delete;

    bool Open(const std::string& url) override;
};

// The window's clipboard as the game's, installed for the window's lifetime.
class WindowClipboard final : public services::ClipboardPort {
public:
    explicit WindowClipboard(engine::sdl::SdlWindow& window);
    ~WindowClipboard() override;
    WindowClipboard(const WindowClipboard&) = delete;
    WindowClipboard& operator=(const WindowClipboard&) = delete;

    bool Copy(const std::string& text) override;

private:
    engine::sdl::SdlWindow& window_;
};

} // namespace app
