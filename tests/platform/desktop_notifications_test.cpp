#include "platform/desktop_notifications.h"
#include "tests/support/captured_log.h"
#include "tests/support/fake_clock.h"
#include "tests/support/notification_server.h"
#include "tests/support/private_session_bus.h"
#include "tests/support/temp_folder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <regex>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using platform::DesktopNotifications;

// Holds each kind of character that matters to markup. The game's own path must escape the angle
// brackets and the ampersand, while the helper's path passes the text on as typed.
constexpr const char* MarkupText = "Full <b>now</b> & \"collect\" it";

// The desktop's notifications on a bus of the test's own with a recording server, on the test's
// clock; the timers are ticked a second at a time. Fake systemd-run and systemctl, when asked for,
// write down their arguments (each followed by a NUL) and exit with the status given.
class DesktopNotificationsTest : public ::testing::Test {
protected:
    // Seconds pass, the device clock with them.
    void Pass(int seconds) {
        // The clock and the frame number move before the tick, so a timer that fires already sees
        // the new second and the new frame.
        for (int second = 0; second < seconds; ++second) {
            clock_.Advance(1);
            ++frame_;
            timers_.Tick(1);
        }
    }
    // The time is counted from the moment of this call, so notices made before any Pass share one
    // starting point.
    platform::Notification Due(int seconds, std::string title = "Attacks recovered",
                               std::string text = "Full again", int badge = 1) const {
        return {std::move(title),
                std::move(text),
                "icon_small",
                "icon_large",
                engine::UtcNow().AddSeconds(seconds),
                badge,
                "NormalCannelId"};
    }
    // A call to the server returns once it has answered, so what it kept can be read at once.
    std::vector<support::NotificationServer::Received> Notified() const { return server_.Notified(); }
    // A title a shell would have read as commands, leaving a file behind.
    std::string HostileTitle() const { return "Mine $(touch " + (folder_ / "pwned").string() + "); `id`"; }
    std::filesystem::path FakeProgram(const std::string& name, int status) {
        const std::filesystem::path program = folder_ / name;
        // The shell's printf repeats its format for each argument, so spaces and line breaks
        // inside a title survive. The script appends, which means that a second call would show up
        // as more arguments in the same file.
        std::ofstream(program) << "#!/bin/sh\nprintf '%s\\0' \"$@\" >> '"
                               << (folder_ / (name + ".args")).string() << "'\nexit " << status << "\n";
        // The file must be executable to be started directly. The temporary stream above has
        // already been closed, so the script is complete on disk.
        chmod(program.c_str(), 0755);
        return program;
    }
    // Gives the arguments of all calls so far in one list, or an empty list when the program never
    // ran and the file does not exist.
    std::vector<std::string> ArgumentsOf(const std::string& name) const {
        std::ifstream in(folder_ / (name + ".args"));
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> arguments;
        // Each NUL ends one argument, so an empty argument comes back as an empty string instead
        // of vanishing.
        for (std::size_t start = 0, end; (end = all.find('\0', start)) != std::string::npos;
             start = end + 1) {
            arguments.push_back(all.substr(start, end - start));
        }
        return arguments;
    }
    // The status is the exit code of both fake programs: 0 for a manager that accepts, 1 for one
    // that refuses. The first test leaves the helper, records and programs empty and so gets the
    // game's timers.
    DesktopNotifications::Setup WithManager(int status) {
        DesktopNotifications::Setup setup;
        setup.icon = "/usr/share/castle-cards/notice.svg";
        setup.helper = "/opt/castle-cards/castle-cards-notify";
        setup.records = folder_ / "records";
        setup.programs = {FakeProgram("systemd-run", status).string(),
                          FakeProgram("systemctl", status).string()};
        return setup;
    }

    // Members are built in this order and destroyed in reverse: the bus is there before the server
    // on it, and frame_ before the scheduler that reads it.
    support::FakeClock clock_;
    support::CapturedLog log_;
    std::filesystem::path folder_ = support::MakeTempFolder("castle-cards-notices-");
    support::PrivateSessionBus bus_;
    support::NotificationServer server_;
    std::uint64_t frame_ = 0;
    engine::TimerScheduler timers_{[this] { return frame_; }};
};

TEST_F(DesktopNotificationsTest,
       WithoutAManagerTheGameShowsEachAtItsTimeAsPlainTextAndCancellingTakesItAway) {
    DesktopNotifications notifications({"/usr/share/castle-cards/notice.svg", {}, {}, {}}, timers_);
    notifications.RegisterChannel(
        {"NormalCannelId", "Notices", "About", platform::NotificationChannel::Importance::High, true});
    ASSERT_TRUE(notifications.Schedule(Due(180, HostileTitle(), MarkupText)));
    ASSERT_TRUE(notifications.Schedule(Due(43200, "Gold Pit", "Mine full", 2)));
    EXPECT_TRUE(log_.Contains("they show only while the game runs"));

    // One second short of the due time nothing may show; the next second brings it.
    Pass(179);
    EXPECT_TRUE(Notified().empty());
    Pass(1);
    const auto notified = Notified();
    ASSERT_EQ(notified.size(), 1u);
    EXPECT_EQ(notified[0].appName, "castle-cards");
    EXPECT_EQ(notified[0].icon, "/usr/share/castle-cards/notice.svg");
    EXPECT_EQ(notified[0].summary, HostileTitle());
    EXPECT_EQ(notified[0].body, "Full &lt;b&gt;now&lt;/b&gt; &amp; \"collect\" it")
        << "markup shows as typed";
    EXPECT_EQ(notified[0].urgency, 1);

    notifications.CancelAll();
    EXPECT_EQ(server_.Closed(), std::vector<std::uint32_t>{notified[0].id});
    // 180 + 43200 seconds have now passed, which is beyond the second notice's time, so a timer
    // left alive would have shown it.
    Pass(43200);
    EXPECT_EQ(Notified().size(), 1u) << "the mine's notice was cancelled before its time";
}

TEST_F(DesktopNotificationsTest, WithTheManagerEachIsATimerUnitRunningTheHelperWithItsTextsAsTheyAre) {
    DesktopNotifications notifications(WithManager(0), timers_);
    const platform::Notification due = Due(300, HostileTitle(), MarkupText);
    ASSERT_TRUE(notifications.Schedule(due));

    const std::vector<std::string> arguments = ArgumentsOf("systemd-run");
    // Checked with ASSERT, because the next line indexes into the list.
    ASSERT_EQ(arguments.size(), 13u);
    // The unit's last twelve digits are not known beforehand. The name is read back, matched
    // against its pattern, and then used to compare the whole command line exactly.
    const std::string unit = arguments[3].substr(std::string("--unit=").size());
    EXPECT_TRUE(std::regex_match(unit, std::regex("castle-cards-notice-1-[0-9a-f]{12}"))) << unit;
    const std::string records = (folder_ / "records").string();
    EXPECT_EQ(arguments, (std::vector<std::string>{
                             "--user", "--quiet", "--collect", "--unit=" + unit,
                             "--on-calendar=" + platform::UserTimers::CalendarSpec(due.fireTime),
                             "--timer-property=AccuracySec=1s", "--", "/opt/castle-cards/castle-cards-notify",
                             records + "/" + unit + ".id", "/usr/share/castle-cards/notice.svg", "1",
                             HostileTitle(), MarkupText}));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "pwned")) << "no shell read the title";
    // One second past the due time, so a timer kept in the game as well would have fired.
    Pass(301);
    EXPECT_TRUE(Notified().empty()) << "the manager shows it, not the game";
    EXPECT_FALSE(log_.Contains("they show only while the game runs"));

    // What the helper showed meanwhile is taken away too.
    std::string error;
    // Plays the helper's part with the record path from the unit's arguments. CancelAll can then
    // find the notice's id there and close it, although this object never showed it.
    ASSERT_TRUE(DesktopNotifications::ShowAndRecord(folder_ / "records" / (unit + ".id"), "",
                                                    "Attacks recovered", "Full again",
                                                    platform::DesktopNotifier::Urgency::Normal, error))
        << error;
    ASSERT_EQ(Notified().size(), 1u);
    notifications.CancelAll();
    // One call with a pattern stops the units. No shell expands the asterisk, so it reaches
    // systemctl as written.
    EXPECT_EQ(ArgumentsOf("systemctl"),
              (std::vector<std::string>{"--user", "stop", "--", "castle-cards-notice-*.timer"}));
    EXPECT_EQ(server_.Closed(), std::vector<std::uint32_t>{Notified()[0].id});
    EXPECT_TRUE(std::filesystem::is_empty(folder_ / "records"));
}

TEST_F(DesktopNotificationsTest, AManagerThatRefusesLeavesTheNoticesToTheGameAndSaysSoOnce) {
    DesktopNotifications notifications(WithManager(1), timers_);
    ASSERT_TRUE(notifications.Schedule(Due(180)));
    ASSERT_TRUE(notifications.Schedule(Due(240, "Gold Pit", "Mine full", 2)));
    // The file is appended to, so asking again for the second notice would have left 26 arguments.
    EXPECT_EQ(ArgumentsOf("systemd-run").size(), 13u) << "asked once, not again in the run";
    Pass(240);
    const auto notified = Notified();
    ASSERT_EQ(notified.size(), 2u);
    EXPECT_EQ(notified[0].summary, "Attacks recovered");
    EXPECT_EQ(notified[1].summary, "Gold Pit");
    EXPECT_EQ(log_.Texts(engine::LogLevel::Warning).size(), 1u);
}

TEST(DesktopNotifierTest, WithoutAServerANotificationFailsWithItsReason) {
    support::PrivateSessionBus bus;
    platform::DesktopNotifier notifier;
    EXPECT_FALSE(notifier.Notify("", "Title", "Text", platform::DesktopNotifier::Urgency::Normal));
    EXPECT_NE(notifier.Error().find("Notify failed"), std::string::npos) << notifier.Error();
}

TEST(UserTimersTest, TheManagerRunsOnlyWhereItsPrivateSocketIs) {
    const std::filesystem::path runtime = support::MakeTempFolder("castle-cards-runtime-");
    // A copy in an optional keeps an unset variable apart from an empty one, so the end of the
    // test can restore either.
    const std::optional<std::string> before = std::getenv("XDG_RUNTIME_DIR") != nullptr
                                                  ? std::optional<std::string>(std::getenv("XDG_RUNTIME_DIR"))
                                                  : std::nullopt;
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    EXPECT_FALSE(platform::UserTimers::ManagerRunning()) << "no manager: nothing is there";
    std::filesystem::create_directories(runtime / "systemd" / "private");
    EXPECT_FALSE(platform::UserTimers::ManagerRunning()) << "a folder is no socket";
    // The folder has to go first, because bind fails on a path that already exists.
    std::filesystem::remove(runtime / "systemd" / "private");

    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // snprintf keeps the path within sun_path and ends it with a NUL; a longer path would be cut
    // short.
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", (runtime / "systemd" / "private").c_str());
    ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Nothing has called listen, so a socket bound at that path is enough.
    EXPECT_TRUE(platform::UserTimers::ManagerRunning());
    setenv("XDG_RUNTIME_DIR", "relative/run", 1);
    EXPECT_FALSE(platform::UserTimers::ManagerRunning()) << "only an absolute folder counts";

    close(listening);
    before ? setenv("XDG_RUNTIME_DIR", before->c_str(), 1) : unsetenv("XDG_RUNTIME_DIR");
    // Closing a socket leaves its file behind; this removes it along with the folders.
    std::filesystem::remove_all(runtime);
}

} // namespace
