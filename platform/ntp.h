#pragma once

#include "engine/date_time.h"
#include "engine/lifetime.h"
#include "platform/host_lookup.h"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// A small SNTP client: one request at a time to the configured time servers, in turn, on a worker
// thread. The public calls belong to the main thread; the receiver is called on the worker.
class NTP {
public:
    // The server's time (a UTC reading of kind unspecified), or nothing on failure.
    using NetwarkDateTimeCallback = std::function<void(std::optional<engine::DateTime>)>;
    // Runs an action on the main thread after a delay in seconds.
    using Scheduler = std::function<void(double seconds, std::function<void()> action)>;
    // Whether the owner already holds a server time.
    using TimeHeld = std::function<bool()>;
    // Where the client's developer log lines go; called on the main thread and on the workers.
    using DebugLog = std::function<void(std::string_view)>;

    // Throttle base in seconds (requests accepted at most every 4.9 s) and the owner's retry delay.
    static constexpr float GotDateTimeLoadTiming = 5.0f;
    static constexpr double StartDelaySeconds = 1.0;
    // Safety net only: an unanswered request is normally stopped by the busy handling long before.
    static constexpr double ReceiveTimeoutSeconds = 30.0;
    static constexpr std::uint16_t DefaultPort = 123;
    static constexpr std::size_t DatagramSize = 48;
    static constexpr std::array<std::string_view, 10> DefaultURLs{
        "time.google.com",      "time.cloudflare.com",   "time.nist.gov", "time.windows.com",
        "ntp1.jst.mfeed.ad.jp", "nz.pool.ntp.org",       "pool.ntp.org",  "jp.pool.ntp.org",
        "ntp2.jst.mfeed.ad.jp", "s2csntp.miz.nao.ac.jp",
    };

    // Each server is "host", "host:port", "[v6]" or "[v6]:port"; port 123 unless given.
    // Without a debug log the client logs nothing. Host names go through the given resolver.
    NTP(std::vector<std::string> urls, Scheduler scheduler, TimeHeld timeHeld, DebugLog debugLog = {},
        platform::HostLookup lookup = platform::SystemHostLookup);
    // Stops the pending request and waits for every worker to end; a worker still resolving its
    // host name ends at once, without waiting for the resolver.
    ~NTP();
    NTP(const NTP&) = delete;
    NTP& operator=(const NTP&) = delete;

    // True only when a new request was set up; its worker starts a second later.
    bool GetNetworkTime(NetwarkDateTimeCallback callback);
    // Whether GetNetworkTime would be heard now rather than refused by its throttle.
    bool RequestDue() const;
    // Ends the pending request at once; a worker that was waiting gives its receiver nothing.
    void Stop();

    // Whether a server entry names a host, with a port in 1-65535 if any.
    static bool IsServerAddress(std::string_view entry);
    // Client request: leap indicator 0, version 1, mode 3; the rest zero.
    static std::array<std::uint8_t, DatagramSize> RequestDatagram();
    // The transmit time of a server's answer, or nothing (with the reason) when the answer is unusable.
    static std::optional<engine::DateTime> ReadAnswer(std::span<const std::uint8_t> answer,
                                                      std::string& whyRejected);

    const std::vector<std::string>& URLs() const { return urls_; }
    int ServerNumber() const;
    int RetryCount() const { return retryCount_; }
    // A request is set up and neither answered, failed nor stopped.
    bool Pending() const;
    // Waits until no request is pending; false when the guard ran out first.
    bool WaitUntilIdle(double guardSeconds) const;

private:
    struct PendingRequest;
    struct Worker {
        std::thread thread;
        std::shared_ptr<PendingRequest> request;
    };

    void StartWorker(std::uint64_t number);
    void TimeRequest(const std::shared_ptr<PendingRequest>& request);
    std::optional<engine::DateTime> Request(PendingRequest& request, std::string& error);
    void Finish(const std::shared_ptr<PendingRequest>& request, std::optional<engine::DateTime> time,
                std::string error);
    void JoinFinishedWorkers();
    std::string HostOf(int serverNumber) const;
    void Log(std::string_view line) const;

    const std::vector<std::string> urls_;
    const Scheduler scheduler_;
    const TimeHeld timeHeld_;
    const DebugLog debugLog_;
    const platform::HostLookup lookup_;
    engine::Lifetime lifetime_; // delayed starts do nothing once the client is gone

    // Main thread only.
    int retryCount_ = 0;
    double gotNetworkTime_; // monotonic seconds of the last accepted call
    std::uint64_t lastNumber_ = 0;
    std::vector<Worker> workers_;

    // Shared with the workers.
    mutable std::mutex mutex_;
    mutable std::condition_variable idle_;
    int serverNumber_ = 0;
    NetwarkDateTimeCallback callback_;
    std::shared_ptr<PendingRequest> pending_; // null when idle
};
