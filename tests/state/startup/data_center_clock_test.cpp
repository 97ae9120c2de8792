/*
 * Checks the trusted clock, which takes its time from a network time server and carries it forward
 * by the time since boot. The fixture plays the driver: each step advances the fake clock, runs
 * one frame and asks for the time, and this asking is what starts requests while no time is held.
 * Requests run on a worker, and their results come back on a later frame, so the tests alternate
 * between stepping frames and waiting for the worker. Local servers supply good, short or silent
 * answers.
 */
#include "state/rules/settings.h"
#include "state/startup/data_center.h"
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
    // One simulated second is 64 frames. A step of 1/64 has an exact binary form, so the tests can
    // compare whole seconds with plain equality.
    static constexpr int FramesPerSecond = 64;
    // Limits each wait for the worker, so a stuck request fails the test instead of hanging it.
    static constexpr double Guard = 10.0;

    void SetUp() override {
        clock.offsetSeconds = 9 * 3600;
        // Delays asked for by DataCenter become timers of the pump's world, so they pass only as
        // frames are stepped.
        DataCenter::SetScheduler([this](double seconds, std::function<void()> action) {
            pump.GetWorld().Timers().AfterSeconds(owner.View(), seconds, std::move(action));
        });
        DataCenter::SetConnectionCheck([this] {
            ++connectionChecks;
            return online;
        });
    }

    // The order of the list is the order in which hosts are asked. The first entry gets a bare
    // opening quote and later ones a comma before it, as in "a", "b".
    void UseServers(const std::vector<std::string>& servers) {
        std::string list;
        for (const auto& server : servers) {
            list += (list.empty() ? "\"" : ", \"") + server + "\"";
        }
        folder.WriteSettings("{\"timeServers\": [" + list + "]}");
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the frame runs, so timers and the question after it see the
            // new time.
            clock.Advance(support::FramePump::FrameSeconds);
            pump.Step();
            DataCenter::GetNetworkTime();
        }
    }
    // Steps until the condition holds; false after the frame limit.
    template <class Condition> bool StepUntil(Condition condition, int frameLimit) {
        // The condition is tested before each step and once more after the last, so one that
        // already holds costs no frame.
        for (int frame = 0; frame < frameLimit && !condition(); ++frame) {
            Step();
        }
        return condition();
    }
    // Lets the request set up now start, then waits for its worker to end.
    void StartAndFinishRequest() {
        Step(FramesPerSecond);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(DataCenter::TimeClient()->WaitUntilIdle(Guard));
    }
    // The first request gets an answer too short to use.
    void FailOneRequestWithAShortAnswer(TimeServer& server) {
        TimeServer::Reply shortReply;
        // An NTP packet has 48 bytes with the transmit time in the last eight, so 40 bytes end
        // just before it.
        shortReply.size = 40;
        server.SetReply(shortReply);
        UseServers({server.Address()});
        DataCenter::LoadNetworkDate();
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
    // Declared last, so it is built after the folder, clock and pump and destroyed before them.
    support::FreshRun run;
};

// The moment that the test server's normal answer carries.
const DateTime ServerTime = DateTime::FromCivil({2026, 1, 1, 0, 0, 0, 0}, DateTimeKind::Utc);

TEST_F(TrustedClockTest, AnswerBecomesTheTrustedTimeAdvancedByTheTimeSinceBoot) {
    TimeServer server;
    UseServers({server.Address()});
    DataCenter::LoadNetworkDate();
    EXPECT_FALSE(DataCenter::GetNetworkTime());
    StartAndFinishRequest();

    // Stamped when the request was set up, a second before it went out.
    auto trusted = DataCenter::GetNetworkTime();
    ASSERT_TRUE(trusted);
    EXPECT_EQ(trusted->kind, DateTimeKind::Utc);
    EXPECT_EQ(engine::SecondsBetween(ServerTime, *trusted), 1.0);
    // Midnight UTC is 9 o'clock at the fixture's offset of nine hours.
    EXPECT_EQ(engine::ToLocal(*trusted).ToCivil().hour, 9);

    // Setting the device clock back a day moves nothing; time passing does.
    clock.now = clock.now.AddSeconds(-86'400);
    Step(FramesPerSecond);
    trusted = DataCenter::GetNetworkTime();
    ASSERT_TRUE(trusted);
    // Another second of frames gives 2.0. Had the device clock been used, the day taken off would
    // show here.
    EXPECT_EQ(engine::SecondsBetween(ServerTime, *trusted), 2.0);
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(TrustedClockTest, ShortAnswerIsRetriedFiveSecondsLater) {
    TimeServer server;
    FailOneRequestWithAShortAnswer(server);
    EXPECT_FALSE(DataCenter::IsGotNetwordTime());
    // Switched before the retry goes out, so the second request gets a usable answer.
    server.SetReply(TimeServer::Kind::Answer);

    // The failure reaches the main thread on the next frame and starts the 5 s retry, whose
    // request then waits its second.
    Step(1 + 5 * FramesPerSecond - 1);
    // The retry has sent nothing up to this frame; the one request is the failed one.
    EXPECT_EQ(server.Requests(), 1);
    StartAndFinishRequest();
    EXPECT_TRUE(DataCenter::IsGotNetwordTime());
    EXPECT_EQ(server.Requests(), 2);
}

TEST_F(TrustedClockTest, AFailuresRetryKeepsATimeThatArrivedMeanwhile) {
    TimeServer server;
    FailOneRequestWithAShortAnswer(server);
    // One frame hands the failure to the main thread, which starts the retry's wait before the
    // time below is set.
    Step();
    DataCenter::SetNetworkTime(ServerTime, engine::UtcNow());
    // Six seconds cover the 5 s wait and the second before a request goes out, so a retry that
    // ignored the held time would show as a second request.
    Step(6 * FramesPerSecond);
    EXPECT_TRUE(DataCenter::IsGotNetwordTime()) << "the retry leaves a held time alone";
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(TrustedClockTest, SilentServerIsRefusedAsBusyThenStoppedAndTheNextHostAsked) {
    TimeServer silent;
    silent.SetReply(TimeServer::Kind::Silent);
    TimeServer answering;
    UseServers({silent.Address(), answering.Address()});
    DataCenter::LoadNetworkDate();
    Step(FramesPerSecond);
    // The request travels on another thread, so the test waits for its arrival before stepping on.
    ASSERT_TRUE(silent.WaitForRequests(1));

    NTP& ntp = *DataCenter::TimeClient();
    // Server number 1 is the second host, and Pending shows that its request is already set up.
    // Twenty seconds of frames leave room for the busy refusal and the stop that come first.
    ASSERT_TRUE(StepUntil([&] { return ntp.ServerNumber() == 1 && ntp.Pending(); }, 20 * FramesPerSecond));
    EXPECT_TRUE(Logged("Abort: "));
    EXPECT_TRUE(Logged("NTP Stop"));
    StartAndFinishRequest();
    EXPECT_TRUE(DataCenter::IsGotNetwordTime());
    EXPECT_EQ(silent.Requests(), 1);
    EXPECT_EQ(answering.Requests(), 1);
}

TEST_F(TrustedClockTest, WithoutAConnectionNothingIsAskedAndTheDeviceIsAskedOnceASecond) {
    TimeServer server;
    UseServers({server.Address()});
    online = false;
    Step(10 * FramesPerSecond);
    EXPECT_EQ(DataCenter::TimeClient(), nullptr);
    // Ten seconds of frames ask 640 times for the time but check the connection only ten times.
    EXPECT_EQ(connectionChecks, 10) << "not one system call a frame";

    online = true;
    ASSERT_TRUE(StepUntil([] { return DataCenter::TimeClient() != nullptr; }, FramesPerSecond))
        << "a connection is seen within a second";
    StartAndFinishRequest();
    EXPECT_TRUE(DataCenter::IsGotNetwordTime());
}

TEST_F(TrustedClockTest, OnlineTheDeviceIsAskedOnlyWhenTheClientWouldTakeARequest) {
    TimeServer silent;
    silent.SetReply(TimeServer::Kind::Silent);
    UseServers({silent.Address()});
    Step();
    ASSERT_NE(DataCenter::TimeClient(), nullptr);
    // The first step has already asked the device, so only the difference counts.
    const int atFirstRequest = connectionChecks;
    // The silent request is refused as busy 4.9 s on and stopped 4.9 s after that: two asks.
    Step(10 * FramesPerSecond);
    EXPECT_EQ(connectionChecks - atFirstRequest, 2);
    // The stop comes 9.8 s on, so nothing is under way when the ten seconds end.
    EXPECT_FALSE(DataCenter::TimeClient()->Pending());
}

TEST_F(TrustedClockTest, DevelopmentBuildWithoutNetworkTimeAnswersTheDeviceClock) {
    const bool production = Settings::ProductionMode;
    const bool useNetworkTime = Settings::UseNetworkTime;
    Settings::ProductionMode = false;
    Settings::UseNetworkTime = false;
    const auto trusted = DataCenter::GetNetworkTime();
    // Both statics are put back before the checks, because a failing ASSERT returns at once and
    // would leave them changed for later tests.
    Settings::ProductionMode = production;
    Settings::UseNetworkTime = useNetworkTime;
    ASSERT_TRUE(trusted);
    EXPECT_EQ(*trusted, clock.now);
    EXPECT_EQ(DataCenter::TimeClient(), nullptr);
}

} // namespace
