/*
 * Connects the game's link and clipboard ports to the desktop. Each object installs itself in
 * Services when it is made and withdraws when it is destroyed, so it has to stay alive for as long
 * as the game should reach it.
 */
#include "app/desktop_services.h"

#include "engine/log.h"
#include "engine/sdl/sdl_url.h"
#include "engine/sdl/sdl_window.h"
#include "platform/web_link.h"
#include "state/services/services.h"

namespace app {

DesktopLinks::DesktopLinks() {
    services::Services::Install(*this);
}

DesktopLinks::~DesktopLinks() {
    services::Services::Uninstall(*this);
}

bool DesktopLinks::Open(const std::string& url) {
    if (!platform::IsWebLink(url)) {
        // The address itself may be anything a settings file holds: it is not echoed.
        engine::LogError("link: refused an address that is no http or https page");
        return false;
    }
    return engine::sdl::OpenUrl(url);
}

// Only a reference is kept, so the window must outlive this object.
WindowClipboard::WindowClipboard(engine::sdl::SdlWindow& window) : window_(window) {
    services::Services::Install(*this);
}

WindowClipboard::~WindowClipboard() {
    services::Services::Uninstall(*this);
}

bool WindowClipboard::Copy(const std::string& text) {
    return window_.CopyToClipboard(text);
}

} // namespace app
