// castle-cards-notify RECORD ICON URGENCY TITLE TEXT
//
// Shows one desktop notification now and writes the id the notification server gave it to RECORD,
// so the game can take it away when it comes back. The user's service manager runs it at a
// notification's time; the arguments are taken as they are, never as options.
#include "platform/desktop_notifications.h"

#include <charconv>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr int ArgumentCount = 6;

} // namespace

int main(int argc, char** argv) {
    int urgency = -1;
    const std::string_view urgencyText = argc == ArgumentCount ? argv[3] : "";
    std::from_chars(urgencyText.data(), urgencyText.data() + urgencyText.size(), urgency);
    if (argc != ArgumentCount || urgency < 0 || urgency > 2) {
        std::cerr << "usage: castle-cards-notify RECORD ICON URGENCY(0-2) TITLE TEXT\n";
        return 2;
    }
    std::string error;
    if (!platform::DesktopNotifications::ShowAndRecord(
            argv[1], argv[2], argv[4], argv[5], static_cast<platform::DesktopNotifier::Urgency>(urgency),
            error)) {
        std::cerr << "castle-cards-notify: " << error << '\n';
        return 1;
    }
    return 0;
}
