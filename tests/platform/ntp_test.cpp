/*
 * Runs the NTP client against time servers of the test's own, from the bytes of a request to stops
 * that race with late answers. The fixture collects the delayed starts the client asks for and
 * runs them on demand; a worker thread then sends the request, logs its steps and hands over an
 * answer or nothing. The throttle runs on a fake clock, whereas waits between threads take real
 * time up to a limit. Gate, the held resolver and held replies pin down the order of events where
 * threads would otherwise race.
 */
#include "engine/log.h"
#include "platform/host_lookup.h"
#include "platform/ntp.h"
#include "tests/support/fake_clock.h"
#include "tests/support/time_server.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using support::TimeServer;

// An upper limit for waits between threads, in real time. Waits end as soon as their condition
// holds, so it is used up only when something expected does not happen.
constexpr auto Guard = std::chrono::seconds(10);

// Answers handed to the receiver on the worker thread, in order.
class Answers {
public:
    // An empty answer stands for a failed request and counts like any other. The lock is released
    // before the notification, so the woken thread can take it at once.
    void Add(std::optional<DateTime> answer) {
        {
            std::lock_guard lock(mutex_);
            answers_.push_back(answer);
        }
        changed_.notify_all();
    }
    // The n-th answer (from 1), once it came; fails the test when it does not come in time.
    std::optional<DateTime> Wait(std::size_t n) {
        // The condition is a count, so an answer that came before the call is returned without
        // waiting. n must be at least 1. After a timeout the result is empty, just as for a failed
        // request, and only the recorded failure tells them apart.
        std::unique_lock lock(mutex_);
        const bool came = changed_.wait_for(lock, Guard, [&] { return answers_.size() >= n; });
        EXPECT_TRUE(came) << "answer " << n << " never came";
        return came ? answers_[n - 1] : std::nullopt;
    }
    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return answers_.size();
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::optional<DateTime>> answers_;
};

// Filled by the worker threads and read by the test, hence the lock in each method. Has compares
// whole lines; HasPrefix serves lines whose ending is not fixed.
class Logs {
public:
    void Add(const std::string& text) {
        std::lock_guard lock(mutex_);
        lines_.push_back(text);
    }
    bool Has(const std::string& text) const {
        std::lock_guard lock(mutex_);
        return std::find(lines_.begin(), lines_.end(), text) != lines_.end();
    }
    bool HasPrefix(const std::string& prefix) const {
        std::lock_guard lock(mutex_);
        return std::any_of(lines_.begin(), lines_.end(),
                           [&](const auto& line) { return line.starts_with(prefix); });
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// Holds the first worker that logs a line with the given ending until the test opens the gate.
class Gate {
public:
    void Arm(std::string ending) {
        std::lock_guard lock(mutex_);
        ending_ = std::move(ending);
    }
    void PassOrWait(const std::string& line) {
        std::unique_lock lock(mutex_);
        // An unarmed gate must be tested for separately, because every line ends with the empty
        // string and would be held.
        if (ending_.empty() || !line.ends_with(ending_)) {
            return;
        }
        // Disarms the gate, so a second worker logging the same ending passes while the first is
        // still held.
        ending_.clear();
        reached_ = true;
        changed_.notify_all();
        // Waiting releases the mutex, so other workers and Open can get in. The limit lets the
        // worker go even if the test fails before opening the gate.
        changed_.wait_for(lock, Guard, [this] { return open_; });
    }
    bool WaitReached() {
        // reached_ stays set, so it does not matter whether the worker or the test gets there
        // first.
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, Guard, [this] { return reached_; });
    }
    void Open() {
        {
            std::lock_guard lock(mutex_);
            // Nothing closes the gate again, so it holds one worker per test.
            open_ = true;
        }
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string ending_;
    bool reached_ = false;
    bool open_ = false;
};

// A resolver that holds every lookup until it is let go (or the guard runs out), then resolves to
// the loopback address. Its state outlives the test, as a lookup thread may.
class HeldLookup {
public:
    platform::HostLookup Function() const {
        // The lambda owns a share of the state, so a lookup thread can go on using it after this
        // object is gone.
        return [state = state_](const platform::HostPort& peer) {
            std::unique_lock lock(state->mutex);
            ++state->called;
            state->changed.notify_all();
            // released stays set, so lookups after Release pass straight through.
            state->changed.wait_for(lock, Guard, [&] { return state->released; });
            // Counted before the loopback address is resolved: WaitReturned tells that the hold is
            // over, not that the lookup thread has ended.
            ++state->returned;
            state->changed.notify_all();
            lock.unlock();
            return platform::SystemHostLookup({"127.0.0.1", peer.port});
        };
    }
    bool WaitCalled() const {
        return WaitFor([](const State& s) { return s.called > 0; });
    }
    bool WaitReturned() const {
        // Also true when no lookup has begun, so call WaitCalled first.
        return WaitFor([](const State& s) { return s.returned == s.called; });
    }
    int Returned() const {
        std::lock_guard lock(state_->mutex);
        return state_->returned;
    }
    void Release() const {
        std::lock_guard lock(state_->mutex);
        state_->released = true;
        state_->changed.notify_all();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        int called = 0;
        int returned = 0;
        bool released = false;
    };
    // The condition runs with the mutex held and must not lock it again.
    template <class Condition> bool WaitFor(Condition condition) const {
        std::unique_lock lock(state_->mutex);
        return state_->changed.wait_for(lock, Guard, [&] { return condition(*state_); });
    }
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

DateTime Civil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    // Unspecified is the kind that the client's answers carry too.
    return DateTime::FromCivil({year, month, day, hour, minute, second, 0}, DateTimeKind::Unspecified);
}

std::vector<std::uint8_t> AnswerBytes(std::uint32_t seconds, std::uint32_t fraction) {
    // Everything but the transmit time keeps the reply's defaults, which the client accepts.
    TimeServer::Reply reply;
    reply.transmit = {seconds, fraction};
    return TimeServer::Datagram(reply);
}

TEST(NtpAnswerTest, ReadsTheTransmitTimeInTheEraItsTopBitNames) {
    // The rows sit at both ends of each range. 0xFFFFFFFF and 0 are one second apart across the
    // change of era. For 3,976,214,400, taking off the 2,208,988,800 seconds from 1900 to 1970
    // leaves 1,767,225,600, which is 2026-01-01 in Unix time.
    struct Row {
        std::uint32_t seconds;
        DateTime time;
    };
    // The top bit set: 1968 to 2036, counted from 1900. Clear: the next era, from 2036-02-07 06:28:16.
    const Row rows[] = {
        {0x8000'0000u, Civil(1968, 1, 20, 3, 14, 8)}, {3'976'214'400u, Civil(2026, 1, 1)},
        {0xFFFF'FFFFu, Civil(2036, 2, 7, 6, 28, 15)}, {0, Civil(2036, 2, 7, 6, 28, 16)},
        {86'400, Civil(2036, 2, 8, 6, 28, 16)},       {0x7FFF'FFFFu, Civil(2104, 2, 26, 9, 42, 23)},
    };
    for (const Row& row : rows) {
        std::string why;
        // A fraction of 1 is far below a tick, and keeps the zero seconds from reading as no time.
        EXPECT_EQ(NTP::ReadAnswer(AnswerBytes(row.seconds, 1), why), row.time) << row.seconds << " " << why;
    }

    std::string why;
    const auto whole = NTP::ReadAnswer(AnswerBytes(3'976'214'400u, 0), why);
    // The fraction counts in units of 2^-32 seconds, so 2^31 is half a second.
    const auto half = NTP::ReadAnswer(AnswerBytes(3'976'214'400u, 1u << 31), why);
    ASSERT_TRUE(whole && half);
    EXPECT_EQ(*whole, Civil(2026, 1, 1));
    EXPECT_EQ(half->ticks - whole->ticks, DateTime::TicksPerSecond / 2);
}

TEST(NtpAnswerTest, RequestIsAFortyEightByteClientDatagram) {
    const auto request = NTP::RequestDatagram();
    ASSERT_EQ(request.size(), 48u);
    // 0x0B is 00 001 011 in bits: no leap warning, version 1, mode 3 for a client.
    EXPECT_EQ(request[0], 0x0B);
    EXPECT_TRUE(std::all_of(request.begin() + 1, request.end(), [](auto byte) { return byte == 0; }));
}

// Hands the client's developer lines, from whichever thread, to the test.
class ForwardingSink final : public engine::LogSink {
public:
    explicit ForwardingSink(std::function<void(const std::string&)> forward) : forward_(std::move(forward)) {}
    // Runs on whichever thread logs. The line is copied into a string, as the view need not
    // outlive the call.
    void Write(engine::LogLevel, std::string_view line) override { forward_(std::string(line)); }

private:
    std::function<void(const std::string&)> forward_;
};

class NtpTest : public ::testing::Test {
protected:
    void SetUp() override { engine::SetLogSink(&sink); }
    void TearDown() override {
        // The client goes first, because its destructor joins workers that may still be logging
        // through the sink.
        client.reset();
        engine::SetLogSink(nullptr);
    }

    // The line is stored before the gate can hold the worker, so the test can find it in the logs
    // meanwhile. logs and gate are declared further down, which works because the sink is not
    // installed until SetUp.
    ForwardingSink sink{[this](const std::string& text) {
        logs.Add(text);
        gate.PassOrWait(text);
    }};

    // Replaces the client of an earlier call, so references to that one become invalid. The delay
    // is only noted down with its action; nothing starts until RunScheduled.
    NTP& MakeClient(std::vector<std::string> urls, platform::HostLookup lookup = platform::SystemHostLookup) {
        client = std::make_unique<NTP>(
            std::move(urls),
            [this](double seconds, std::function<void()> action) {
                scheduled.push_back({seconds, std::move(action)});
            },
            [this] { return timeHeld; }, [](std::string_view line) { engine::LogDebug(line); },
            std::move(lookup));
        return *client;
    }
    NTP::NetwarkDateTimeCallback Receiver() {
        return [this](std::optional<DateTime> answer) { answers.Add(answer); };
    }
    // Runs the delayed starts that are due, as the owner's timer would.
    void RunScheduled() {
        // The list is moved out before the actions run. A start scheduled by one of them then
        // lands in the emptied member and waits for the next call, without disturbing the loop.
        auto due = std::move(scheduled);
        scheduled.clear();
        for (auto& item : due) {
            item.action();
        }
    }
    // One accepted call after the throttle, with its worker started.
    void Ask() {
        clock.Advance(NTP::GotDateTimeLoadTiming);
        // A failed ASSERT leaves only this helper; the calling test goes on, and a wait for the
        // answer will then fail as well.
        ASSERT_TRUE(client->GetNetworkTime(Receiver()));
        RunScheduled();
    }
    // An accepted call whose answer is awaited until the client is idle again.
    std::optional<DateTime> AskAndWait() {
        // The number is taken before asking, so an answer that arrives very quickly is not missed.
        const auto next = answers.Count() + 1;
        Ask();
        const auto answer = answers.Wait(next);
        // The answer is handed over on the worker, which may not have finished the request yet. A
        // client still busy would refuse the next call.
        EXPECT_TRUE(client->WaitUntilIdle(10.0));
        return answer;
    }

    struct Scheduled {
        double seconds;
        std::function<void()> action;
    };

    support::FakeClock clock;
    std::vector<Scheduled> scheduled;
    bool timeHeld = false;
    Logs logs;
    Gate gate;
    Answers answers;
    // Declared last and so destroyed first, before the logs, gate and answers its workers reach
    // into.
    std::unique_ptr<NTP> client;
};

TEST_F(NtpTest, FirstCallIsAcceptedAndSendsOneSecondLater) {
    TimeServer server;
    auto& ntp = MakeClient({server.Address()});

    ASSERT_TRUE(ntp.GetNetworkTime(Receiver()));
    ASSERT_EQ(scheduled.size(), 1u);
    // Accepting the call only books a start one second ahead. The request counts as pending from
    // then on, though no datagram has left.
    EXPECT_EQ(scheduled[0].seconds, 1.0);
    EXPECT_EQ(server.Requests(), 0);
    EXPECT_TRUE(ntp.Pending());

    RunScheduled();
    const auto answer = answers.Wait(1);
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, Civil(2026, 1, 1));
    EXPECT_EQ(answer->kind, DateTimeKind::Unspecified);
    const auto request = NTP::RequestDatagram();
    EXPECT_EQ(server.LastRequest(), std::vector<std::uint8_t>(request.begin(), request.end()));
    ASSERT_TRUE(ntp.WaitUntilIdle(10.0));
    EXPECT_EQ(ntp.ServerNumber(), 1);
    EXPECT_TRUE(logs.Has("NTPSenr:" + server.Address()));
    EXPECT_TRUE(logs.Has("NTPSenr:" + server.Address() + "...OK"));
}

TEST_F(NtpTest, ThrottleRunsOnTheMonotonicClock) {
    TimeServer server;
    auto& ntp = MakeClient({server.Address()});
    ASSERT_TRUE(AskAndWait());

    // Three seconds fall within the throttle. Two more on the monotonic clock make five since the
    // accepted call, and that opens it.
    clock.Advance(3.0);
    EXPECT_FALSE(ntp.GetNetworkTime(Receiver()));
    // A wall clock set days ahead does not open the throttle.
    clock.now = clock.now.AddSeconds(2 * 86'400.0);
    EXPECT_FALSE(ntp.GetNetworkTime(Receiver()));
    EXPECT_TRUE(scheduled.empty());
    EXPECT_FALSE(ntp.Pending());
    // A call turned away by the throttle is not counted as a retry, unlike one refused because a
    // request is under way.
    EXPECT_EQ(ntp.RetryCount(), 0);

    clock.monotonic += 2.0;
    EXPECT_TRUE(ntp.GetNetworkTime(Receiver()));
}

TEST_F(NtpTest, EleventhRequestGoesToTheFirstServerAgain) {
    std::vector<std::unique_ptr<TimeServer>> servers;
    std::vector<std::string> urls;
    for (int i = 0; i < 10; ++i) {
        servers.push_back(std::make_unique<TimeServer>());
        urls.push_back(servers.back()->Address());
    }
    auto& ntp = MakeClient(urls);

    // Servers are taken in turn: request 10, counted from 0, falls on 10 % 10 = 0, the first
    // server again.
    for (int request = 0; request < 11; ++request) {
        ASSERT_TRUE(AskAndWait()) << "request " << request;
    }
    EXPECT_EQ(ntp.ServerNumber(), 11);
    EXPECT_EQ(servers[0]->Requests(), 2);
    for (int i = 1; i < 10; ++i) {
        EXPECT_EQ(servers[i]->Requests(), 1) << "server " << i;
    }
}

TEST_F(NtpTest, SilentServerIsRefusedAsBusyThenStoppedAndTheNextServerAsked) {
    TimeServer silent;
    silent.SetReply(TimeServer::Kind::Silent);
    TimeServer next;
    auto& ntp = MakeClient({silent.Address(), next.Address()});
    Ask();
    // Both refusals below must meet a worker that is already waiting for its reply, so the
    // datagram has to be in first.
    ASSERT_TRUE(silent.WaitForRequests(1));

    clock.Advance(NTP::GotDateTimeLoadTiming);
    // The throttle has run out, so this refusal comes from the request under way. It raises the
    // retry count from 0 to 1 and leaves the request running.
    EXPECT_FALSE(ntp.GetNetworkTime(Receiver()));
    EXPECT_TRUE(logs.Has("Abort: " + silent.Address() + " > Retry = 0"));
    EXPECT_EQ(ntp.RetryCount(), 1);
    EXPECT_TRUE(ntp.Pending());
    EXPECT_EQ(answers.Count(), 0u);

    // The second refusal stops the wait at once: the receive timeout is far longer than the guard.
    clock.Advance(NTP::GotDateTimeLoadTiming);
    EXPECT_FALSE(ntp.GetNetworkTime(Receiver()));
    EXPECT_EQ(ntp.RetryCount(), 0);
    EXPECT_FALSE(ntp.Pending());
    EXPECT_TRUE(logs.Has("NTP Stop"));
    EXPECT_EQ(answers.Wait(1), std::nullopt);
    // The stopped request still used up its turn, which is why the next one goes to the second
    // server.
    EXPECT_EQ(ntp.ServerNumber(), 1);

    EXPECT_TRUE(AskAndWait());
    EXPECT_EQ(next.Requests(), 1);
    EXPECT_EQ(silent.Requests(), 1);
}

TEST_F(NtpTest, StopEndsAWaitingRequestThroughTheFailurePath) {
    TimeServer silent;
    silent.SetReply(TimeServer::Kind::Silent);
    auto& ntp = MakeClient({silent.Address()});
    Ask();
    ASSERT_TRUE(silent.WaitForRequests(1));

    ntp.Stop();
    EXPECT_EQ(answers.Wait(1), std::nullopt);
    EXPECT_TRUE(logs.HasPrefix("NTPError:0 "));
    EXPECT_FALSE(ntp.Pending());
}

TEST_F(NtpTest, DestructionEndsAWaitingRequest) {
    TimeServer silent;
    silent.SetReply(TimeServer::Kind::Silent);
    MakeClient({silent.Address()});
    Ask();
    ASSERT_TRUE(silent.WaitForRequests(1));

    client.reset();
    // Destruction joins the worker, so the answer must already be there and is counted without
    // waiting.
    ASSERT_EQ(answers.Count(), 1u);
    EXPECT_EQ(answers.Wait(1), std::nullopt);
}

TEST_F(NtpTest, EndingTheClientNeverWaitsForAHostNameLookup) {
    HeldLookup lookup;
    MakeClient({"time.example"}, lookup.Function());
    Ask();
    ASSERT_TRUE(lookup.WaitCalled());

    client.reset();
    // Had the destructor waited for the lookup, the resolver's own time limit would have ended the
    // hold and the count would be 1.
    EXPECT_EQ(lookup.Returned(), 0) << "the client is gone while its lookup still waits";
    EXPECT_EQ(answers.Wait(1), std::nullopt);
    lookup.Release();
    EXPECT_TRUE(lookup.WaitReturned());
}

TEST_F(NtpTest, AStopDuringTheLookupEndsTheRequestAndTheNextOneIsSent) {
    TimeServer server;
    // Takes the colon and port from the real server's address. The held resolver replaces only the
    // host, so the made-up name leads to this server.
    const auto port = server.Address().substr(server.Address().rfind(':'));
    HeldLookup lookup;
    auto& ntp = MakeClient({"held.example" + port}, lookup.Function());
    Ask();
    ASSERT_TRUE(lookup.WaitCalled());
    ntp.Stop();
    EXPECT_EQ(answers.Wait(1), std::nullopt);
    // The client is idle although the lookup is still held, so a lookup left behind does not count
    // as its work.
    EXPECT_TRUE(ntp.WaitUntilIdle(10.0));

    lookup.Release();
    EXPECT_EQ(AskAndWait(), Civil(2026, 1, 1)) << "the released resolver answers the loopback";
    // Only the second request reached the server; the stopped one sent nothing even after its
    // lookup was let go.
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_TRUE(lookup.WaitReturned());
}

TEST_F(NtpTest, LateAnswerOfAStoppedRequestNeverReachesTheNextOne) {
    TimeServer server;
    auto& ntp = MakeClient({server.Address()});
    // The first worker is held just after reading its answer, and stopped there.
    gate.Arm("...OK");
    Ask();
    ASSERT_TRUE(gate.WaitReached());
    // The first worker has read a valid answer by now but not delivered it. The stop has to turn
    // that into an empty one.
    ntp.Stop();

    TimeServer::Reply next;
    next.kind = TimeServer::Kind::Hold;
    // One minute later than the first reply, so the two answers cannot be mistaken for each other:
    // 00:01:00 against 00:00:00.
    next.transmit.seconds += 60;
    server.SetReply(next);
    Ask();
    ASSERT_TRUE(server.WaitForRequests(2));

    // The second reply is held back until the first worker has reported, which fixes the order of
    // the two answers.
    gate.Open();
    EXPECT_EQ(answers.Wait(1), std::nullopt);
    server.ReleaseHeld();
    EXPECT_EQ(answers.Wait(2), Civil(2026, 1, 1, 0, 1, 0));
    ASSERT_TRUE(ntp.WaitUntilIdle(10.0));
    EXPECT_EQ(answers.Count(), 2u);
    EXPECT_TRUE(logs.Has("NTPError:0 stopped"));
}

// An extension field of the given length: type, length, then zero bytes to the length.
std::vector<std::uint8_t> ExtensionField(std::uint16_t length) {
    // The length includes the four bytes of type and length, so it must be at least 4.
    std::vector<std::uint8_t> field(length, 0);
    field[0] = 0x01;
    field[1] = 0x04;
    field[2] = static_cast<std::uint8_t>(length >> 8);
    // High byte first, as on the wire: a length of 64 becomes 0x00, 0x40.
    field[3] = static_cast<std::uint8_t>(length & 0xFF);
    return field;
}

TEST_F(NtpTest, AcceptsOnlyUsableServerAnswers) {
    TimeServer server;
    MakeClient({server.Address()});
    struct Case {
        const char* name;
        void (*change)(TimeServer::Reply&);
        bool accepted;
    };
    const Case cases[] = {
        {"sound answer", [](TimeServer::Reply&) {}, true},
        {"leap second ahead", [](TimeServer::Reply& r) { r.leap = 1; }, true},
        {"stratum 15", [](TimeServer::Reply& r) { r.stratum = 15; }, true},
        {"version 3", [](TimeServer::Reply& r) { r.version = 3; }, true},
        {"version 1, as asked", [](TimeServer::Reply& r) { r.version = 1; }, true},
        {"with an MD5 MAC", [](TimeServer::Reply& r) { r.size = 68; }, true},
        {"with an extension field", [](TimeServer::Reply& r) { r.tail = ExtensionField(16); }, true},
        {"with an extension field and a SHA-1 MAC",
         [](TimeServer::Reply& r) {
             r.tail = ExtensionField(20);
             // 24 more bytes are a 4-byte key id and a 20-byte SHA-1 digest. The 68-byte MD5 case
             // likewise is 48 + 4 + 16.
             r.tail.resize(r.tail.size() + 24);
         },
         true},
        {"47 bytes", [](TimeServer::Reply& r) { r.size = 47; }, false},
        {"version 0", [](TimeServer::Reply& r) { r.version = 0; }, false},
        {"version 5", [](TimeServer::Reply& r) { r.version = 5; }, false},
        {"padded to 1,400 bytes", [](TimeServer::Reply& r) { r.size = 1400; }, false},
        {"four stray bytes", [](TimeServer::Reply& r) { r.size = 52; }, false},
        {"an extension field longer than the answer",
         [](TimeServer::Reply& r) {
             // The field claims 64 bytes, but only 16 are kept.
             r.tail = ExtensionField(64);
             r.tail.resize(16);
         },
         false},
        {"an extension field of an odd length", [](TimeServer::Reply& r) { r.tail = ExtensionField(18); },
         false},
        {"client mode", [](TimeServer::Reply& r) { r.mode = 3; }, false},
        {"broadcast mode", [](TimeServer::Reply& r) { r.mode = 5; }, false},
        {"kiss of death", [](TimeServer::Reply& r) { r.stratum = 0; }, false},
        {"stratum 16", [](TimeServer::Reply& r) { r.stratum = 16; }, false},
        {"unsynchronised", [](TimeServer::Reply& r) { r.leap = 3; }, false},
        {"zero transmit",
         [](TimeServer::Reply& r) {
             r.transmit = {0, 0};
         },
         false},
    };
    for (const auto& item : cases) {
        // A fresh reply for each case keeps one change from leaking into the next.
        TimeServer::Reply reply;
        item.change(reply);
        server.SetReply(reply);
        EXPECT_EQ(AskAndWait().has_value(), item.accepted) << item.name;
    }
    // The number in a log line is that of the request, counted from 0, and here equals the row in
    // the table: the 47-byte case is row 8. A case added or moved above these rows shifts the
    // numbers.
    EXPECT_TRUE(logs.Has("NTPError:8 short answer of 47 bytes"));
    EXPECT_TRUE(logs.Has("NTPError:9 unknown version 0"));
    EXPECT_TRUE(logs.Has("NTPError:11 answer of 1400 bytes, longer than any server sends"));
    EXPECT_TRUE(logs.Has("NTPError:12 answer of 52 bytes without valid extension fields"));
}

// The empty label makes the resolver refuse the name without asking the network.
TEST_F(NtpTest, ServersThatCannotBeReachedFailTheRequest) {
    // One name that cannot be resolved, one address with an unclosed bracket and one with port 0.
    // Each still takes its turn, so the server number ends at 3.
    auto& ntp = MakeClient({"unknown..invalid", "[::1", "time.example:0"});
    for (int request = 0; request < 3; ++request) {
        EXPECT_EQ(AskAndWait(), std::nullopt) << "request " << request;
    }
    // Only the start is compared, because the resolver's reason may follow it.
    EXPECT_TRUE(logs.HasPrefix("NTPError:0 cannot resolve unknown..invalid"));
    EXPECT_TRUE(logs.Has("NTPError:1 not a server address: \"[::1\""));
    EXPECT_TRUE(logs.Has("NTPError:2 not a server address: \"time.example:0\""));
    EXPECT_EQ(ntp.ServerNumber(), 3);
}

TEST_F(NtpTest, AnswerFromAnotherSenderIsIgnored) {
    TimeServer server;
    TimeServer::Reply reply;
    // A reply one hour ahead arrives first from another sender. Had the client taken it, the
    // answer would be 01:00 instead of midnight.
    reply.foreignFirst = TimeServer::Timestamp{reply.transmit.seconds + 3600, 0};
    server.SetReply(reply);
    MakeClient({server.Address()});
    EXPECT_EQ(AskAndWait(), Civil(2026, 1, 1));
}

// The workers are joined when the client goes, so the logs are complete by then.
TEST_F(NtpTest, RequestIsNeverSentWhenStoppedOrTheTimeIsHeldBeforeItsStart) {
    TimeServer server;
    auto& ntp = MakeClient({server.Address()});
    ASSERT_TRUE(ntp.GetNetworkTime(Receiver()));
    ntp.Stop();
    // The start booked before the stop still runs, as a timer might, and must find nothing left to
    // do.
    RunScheduled();
    EXPECT_FALSE(ntp.Pending());

    timeHeld = true;
    // With the time held, the start sends nothing and the request stays pending. The two refusals
    // that follow then abandon it, just as for a silent server.
    Ask();
    EXPECT_TRUE(ntp.Pending());
    clock.Advance(NTP::GotDateTimeLoadTiming);
    EXPECT_FALSE(ntp.GetNetworkTime(Receiver()));
    clock.Advance(NTP::GotDateTimeLoadTiming);
    EXPECT_FALSE(ntp.GetNetworkTime(Receiver()));
    EXPECT_FALSE(ntp.Pending());
    EXPECT_EQ(ntp.ServerNumber(), 0);

    client.reset();
    EXPECT_FALSE(logs.HasPrefix("NTPSenr:"));
    // A request that was never sent ends without calling its receiver, not even with an empty
    // answer.
    EXPECT_EQ(answers.Count(), 0u);
    EXPECT_EQ(server.Requests(), 0);
}

} // namespace
