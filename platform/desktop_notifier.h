#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct sd_bus;

namespace platform {

// The desktop's notification server (org.freedesktop.Notifications) on the user's session bus.
// Each call waits at most a few seconds for the server. One thread at a time.
class DesktopNotifier {
public:
    enum class Urgency : std::uint8_t { Low = 0, Normal = 1, Critical = 2 };

    static constexpr const char* AppName = "castle-cards";

    DesktopNotifier() = default;
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    // Shows it now; the id the server gave it, or none (Error() says why). The text is plain: markup
    // characters show as they are. icon is a file path, or empty for none.
    std::optional<std::uint32_t> Notify(const std::string& icon, const std::string& title,
                                        const std::string& text, Urgency urgency);
    // Takes a shown notification away; false when the server could not be asked.
    bool Close(std::uint32_t id);
    const std::string& Error() const { return error_; }

    // The text escaped for a server that reads markup in notification bodies.
    static std::string PlainBody(const std::string& text);

private:
    // The bus, connected on first use; null (Error() says why) when there is none.
    sd_bus* Bus();

    sd_bus* bus_ = nullptr;
    std::string error_;
};

} // namespace platform
