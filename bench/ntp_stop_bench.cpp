#include "engine/clock.h"
#include "platform/ntp.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <netinet/in.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// A loopback UDP port that takes requests and never answers.
class SilentPort {
public:
    SilentPort() : socket_(::socket(AF_INET, SOCK_DGRAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("no loopback port");
        }
        port_ = ntohs(address.sin_port);
    }
    ~SilentPort() { ::close(socket_); }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }
    // Blocks until a request came: its worker then waits for the answer.
    void WaitForRequest() const {
        char buffer[64];
        ::recv(socket_, buffer, sizeof buffer, 0);
    }

private:
    int socket_;
    std::uint16_t port_ = 0;
};

// The system clock, five seconds later at every ask, so each request passes the throttle.
class SteppingClock final : public engine::Clock {
public:
    engine::DateTime UtcNow() const override { return system_.UtcNow(); }
    int LocalOffsetSeconds(engine::DateTime utc) const override { return system_.LocalOffsetSeconds(utc); }
    double MonotonicSeconds() const override { return system_.MonotonicSeconds() + offset_; }
    double BootSeconds() const override { return system_.BootSeconds() + offset_; }
    void Step() { offset_ += 5.0; }

private:
    engine::SystemClock system_;
    double offset_ = 0;
};

// Stopping a request whose worker waits for a server that never answers: the main thread must
// get it back at once (well under 100 ms).
void BM_NtpStopWhileTheWorkerWaits(benchmark::State& state) {
    SteppingClock clock;
    engine::SetClock(&clock);
    SilentPort silent;
    std::vector<std::function<void()>> starts;
    {
        NTP ntp(
            {silent.Address()},
            [&starts](double, std::function<void()> action) { starts.push_back(std::move(action)); },
            [] { return false; });
        for (auto _ : state) {
            state.PauseTiming();
            clock.Step();
            ntp.GetNetworkTime([](std::optional<engine::DateTime>) {});
            for (auto& start : starts) {
                start();
            }
            starts.clear();
            silent.WaitForRequest();
            state.ResumeTiming();
            ntp.Stop();
        }
    }
    engine::SetClock(nullptr);
}
BENCHMARK(BM_NtpStopWhileTheWorkerWaits)->Unit(benchmark::kMicrosecond);

// A resolver as slow as a poor network's: its one lookup takes 4 s unless let go of sooner.
class SlowResolver {
public:
    // Once per resolver.
    platform::HostLookup Function() {
        return [asked = asked_, release = release_.get_future().share()](const platform::HostPort& peer) {
            asked->set_value();
            release.wait_for(std::chrono::seconds(4));
            return platform::SystemHostLookup({"127.0.0.1", peer.port});
        };
    }
    void WaitAsked() const { asked_->get_future().wait(); }
    void Release() { release_.set_value(); }

private:
    std::shared_ptr<std::promise<void>> asked_ = std::make_shared<std::promise<void>>();
    std::promise<void> release_;
};

// Ending the client (as the end of a session does) while its worker resolves a host name: the
// session must not wait for the resolver.
void BM_NtpEndWhileTheHostNameResolves(benchmark::State& state) {
    SteppingClock clock;
    engine::SetClock(&clock);
    for (auto _ : state) {
        state.PauseTiming();
        SlowResolver resolver;
        std::vector<std::function<void()>> starts;
        auto ntp = std::make_unique<NTP>(
            std::vector<std::string>{"time.example"},
            [&starts](double, std::function<void()> action) { starts.push_back(std::move(action)); },
            [] { return false; }, NTP::DebugLog{}, resolver.Function());
        ntp->GetNetworkTime([](std::optional<engine::DateTime>) {});
        for (auto& start : starts) {
            start();
        }
        resolver.WaitAsked();
        state.ResumeTiming();
        ntp.reset();
        state.PauseTiming();
        resolver.Release();
        state.ResumeTiming();
    }
    engine::SetClock(nullptr);
}
BENCHMARK(BM_NtpEndWhileTheHostNameResolves)->Unit(benchmark::kMicrosecond);

} // namespace
