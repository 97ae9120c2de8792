#include "state/config/settings.h"
#include "state/util/network_clock.h"
#include "tests/state/build_mode.h"
#include "tests/support/captured_log.h"
#include "tests/support/fake_clock.h"
#include "tests/support/frame_pump.h"
#include "tests/support/fresh_run.h"
#include "tests/support/temp_data_folder.h"
#include "tests/support/time_server.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using support::TimeServer;

// The trusted clock on a frame pump whose device clock advances with every frame, asked every
// frame as the driver does.
class TrustedClockTest : public ::testing::Test {
protected:
    static constexpr int FramesPerSecond = 64;
    static constexpr double Guard = 10.0;

    void SetUp() override {
        clock.offsetSeconds = 9 * 3600;
        NetworkClock::SetScheduler([this](double seconds, std::function<void()> action) {
            pump.GetWorld().Timers().AfterSeconds(owner.View(), seconds, std::move(action));
        });
        NetworkClock::SetConnectionCheck([this] {
            ++connectionChecks;
            return online;
        });
    }

    void UseServers(const std::vector<std::string>& servers) {
        std::string list;
        for (const auto& server : servers) {
            list += (list.empty() ? "\"" : ", \"") + server + "\"";
        }
        folder.WriteSettings("{\"timeServers\": [" + list + "]}");
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(support::FramePump::FrameSeconds);
            pump.Step();
            NetworkClock::GetNetworkTime();
        }
    }
    // Steps until the condition holds; false after the frame limit.
    template <class Condition> bool StepUntil(Condition condition, int frameLimit) {
        for (int frame = 0; frame < frameLimit && !condition(); ++frame) {
            Step();
        }
        return condition();
    }
    // Lets the request set up now start, then waits for its worker to end.
    void StartAndFinishRequest() {
        Step(FramesPerSecond);
        ASSERT_TRUE(NetworkClock::TimeClient()->WaitUntilIdle(Guard));
    }
    // The first request gets an answer too short to use.
    void FailOneRequestWithAShortAnswer(TimeServer& server) {
        TimeServer::Reply shortReply;
        shortReply.size = 40;
        server.SetReply(shortReply);
        UseServers({server.Address()});
        NetworkClock::LoadNetworkDate();
        StartAndFinishRequest();
    }
    bool Logged(const std::string& prefix) const {
        const auto lines = log.Texts(engine::LogLevel::Debug);
        return std::any_of(lines.begin(), lines.end(),
                           [&](const auto& line) { return line.starts_with(prefix); });
    }

    support::TempDataFolder folder;
    support::FakeClock clock;
    support::FramePump pump;
    engine::Lifetime owner;
    bool online = true;
    int connectionChecks = 0;
    DevelopmentBuild developerLogs;
    support::CapturedLog log;
    support::FreshRun run;
};

const DateTime ServerTime = DateTime::FromCivil({2026, 1, 1, 0, 0, 0, 0}, DateTimeKind::Utc);

TEST_F(TrustedClockTest, AnswerBecomesTheTrustedTimeAdvancedByTheTimeSinceBoot) {
    TimeServer server;
    UseServers({server.Address()});
    NetworkClock::LoadNetworkDate();
    EXPECT_FALSE(NetworkClock::GetNetworkTime());
    StartAndFinishRequest();

    // Stamped when the request was set up, a second before it went out.
    auto trusted = NetworkClock::GetNetworkTime();
    ASSERT_TRUE(trusted);
    EXPECT_EQ(trusted->kind, DateTimeKind::Utc);
    EXPECT_EQ(engine::SecondsBetween(ServerTime, *trusted), 1.0);
    EXPECT_EQ(engine::ToLocal(*trusted).ToCivil().hour, 9);

    // Setting the device clock back a day moves nothing; time passing does.
    clock.now = clock.now.AddSeconds(-86'400);
    Step(FramesPerSecond);
    trusted = NetworkClock::GetNetworkTime();
    ASSERT_TRUE(trusted);
    EXPECT_EQ(engine::SecondsBetween(ServerTime, *trusted), 2.0);
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(TrustedClockTest, ShortAnswerIsRetriedFiveSecondsLater) {
    TimeServer server;
    FailOneRequestWithAShortAnswer(server);
    EXPECT_FALSE(NetworkClock::IsGotNetwordTime());
    server.SetReply(TimeServer::Kind::Answer);

    // The failure reaches the main thread on the next frame and starts the 5 s retry, whose
    // request then waits its second.
    Step(1 + 5 * FramesPerSecond - 1);
    EXPECT_EQ(server.Requests(), 1);
    StartAndFinishRequest();
    EXPECT_TRUE(NetworkClock::IsGotNetwordTime());
    EXPECT_EQ(server.Requests(), 2);
}

TEST_F(TrustedClockTest, AFailuresRetryKeepsATimeThatArrivedMeanwhile) {
    TimeServer server;
    FailOneRequestWithAShortAnswer(server);
    Step();
    NetworkClock::SetNetworkTime(ServerTime, engine::UtcNow());
    Step(6 * FramesPerSecond);
    EXPECT_TRUE(NetworkClock::IsGotNetwordTime()) << "the retry leaves a held time alone";
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(TrustedClockTest, SilentServerIsRefusedAsBusyThenStoppedAndTheNextHostAsked) {
    TimeServer silent;
    silent.SetReply(TimeServer::Kind::Silent);
    TimeServer answering;
    UseServers({silent.Address(), answering.Address()});
    NetworkClock::LoadNetworkDate();
    Step(FramesPerSecond);
    ASSERT_TRUE(silent.WaitForRequests(1));

    NTP& ntp = *NetworkClock::TimeClient();
    ASSERT_TRUE(StepUntil([&] { return ntp.ServerNumber() == 1 && ntp.Pending(); }, 20 * FramesPerSecond));
    EXPECT_TRUE(Logged("Abort: "));
    EXPECT_TRUE(Logged("NTP Stop"));
    StartAndFinishRequest();
    EXPECT_TRUE(NetworkClock::IsGotNetwordTime());
    EXPECT_EQ(silent.Requests(), 1);
    EXPECT_EQ(answering.Requests(), 1);
}

TEST_F(TrustedClockTest, WithoutAConnectionNothingIsAskedAndTheDeviceIsAskedOnceASecond) {
    TimeServer server;
    UseServers({server.Address()});
    online = false;
    Step(10 * FramesPerSecond);
    EXPECT_EQ(NetworkClock::TimeClient(), nullptr);
    EXPECT_EQ(connectionChecks, 10) << "not one system call a frame";

    online = true;
    ASSERT_TRUE(StepUntil([] { return NetworkClock::TimeClient() != nullptr; }, FramesPerSecond))
        << "a connection is seen within a second";
    StartAndFinishRequest();
    EXPECT_TRUE(NetworkClock::IsGotNetwordTime());
}

TEST_F(TrustedClockTest, OnlineTheDeviceIsAskedOnlyWhenTheClientWouldTakeARequest) {
    TimeServer silent;
    silent.SetReply(TimeServer::Kind::Silent);
    UseServers({silent.Address()});
    Step();
    ASSERT_NE(NetworkClock::TimeClient(), nullptr);
    const int atFirstRequest = connectionChecks;
    // The silent request is refused as busy 4.9 s on and stopped 4.9 s after that: two asks.
    Step(10 * FramesPerSecond);
    EXPECT_EQ(connectionChecks - atFirstRequest, 2);
    EXPECT_FALSE(NetworkClock::TimeClient()->Pending());
}

TEST_F(TrustedClockTest, DevelopmentBuildWithoutNetworkTimeAnswersTheDeviceClock) {
    const bool production = Settings::ProductionMode;
    const bool useNetworkTime = Settings::UseNetworkTime;
    Settings::ProductionMode = false;
    Settings::UseNetworkTime = false;
    const auto trusted = NetworkClock::GetNetworkTime();
    Settings::ProductionMode = production;
    Settings::UseNetworkTime = useNetworkTime;
    ASSERT_TRUE(trusted);
    EXPECT_EQ(*trusted, clock.now);
    EXPECT_EQ(NetworkClock::TimeClient(), nullptr);
}

TEST(NetworkClockTest, ServerTimeAdvancesByTheTimeSinceBootAsAUtcInstant) {
    support::FakeClock clock;
    clock.offsetSeconds = 9 * 3600;
    const support::FreshRun run;
    EXPECT_FALSE(NetworkClock::GetNetworkTime());

    const DateTime server = DateTime::FromCivil({2026, 3, 1, 12, 0, 0, 0}, DateTimeKind::Unspecified);
    NetworkClock::SetNetworkTime(server, clock.now);
    clock.Advance(90);
    auto trusted = NetworkClock::GetNetworkTime();
    ASSERT_TRUE(trusted);
    EXPECT_EQ(*trusted, (DateTime{server.ticks, DateTimeKind::Utc}.AddSeconds(90)));
    const engine::CivilTime local = engine::ToLocal(*trusted).ToCivil();
    EXPECT_EQ(local.hour, 21) << "local time is for display";
    EXPECT_EQ(local.minute, 1);
    EXPECT_EQ(local.second, 30);

    // A laptop closed for an hour: the monotonic clock stood still, the time did not.
    clock.Suspend(3600);
    trusted = NetworkClock::GetNetworkTime();
    ASSERT_TRUE(trusted);
    EXPECT_EQ(engine::SecondsBetween({server.ticks, DateTimeKind::Utc}, *trusted), 3690.0);

    NetworkClock::ClearNetworkTime();
    EXPECT_FALSE(NetworkClock::IsGotNetwordTime());
}

// Next to a daylight-saving switch the local offset of the answer and of now differ by an hour;
// the trusted time never goes through local time, so it moves by the seconds that passed.
TEST(NetworkClockTest, AcrossADaylightSavingSwitchTheTrustedTimeMovesByTheSecondsThatPassed) {
    support::FakeClock clock;
    clock.zone = support::NewYorkOffsetSeconds;
    const support::FreshRun run;
    // 01:30 EDT, half an hour before the clocks go back to 01:00 EST.
    clock.now = DateTime::FromCivil({2026, 11, 1, 5, 30, 0, 0}, DateTimeKind::Utc);
    NetworkClock::SetNetworkTime(DateTime{clock.now.ticks, DateTimeKind::Unspecified}, clock.now);
    for (const double step : {1800.0, 1800.0, 3600.0, 4 * 3600.0}) {
        const DateTime before = *NetworkClock::GetNetworkTime();
        clock.Advance(step);
        const DateTime after = *NetworkClock::GetNetworkTime();
        EXPECT_EQ(engine::SecondsBetween(before, after), step);
        EXPECT_EQ(after, clock.now);
    }
}

} // namespace
