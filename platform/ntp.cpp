#include "platform/ntp.h"

#include "engine/clock.h"
#include "platform/udp_socket.h"

#include <atomic>
#include <system_error>

namespace {

std::uint32_t ReadBigEndian(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return (std::uint32_t{bytes[offset]} << 24) | (std::uint32_t{bytes[offset + 1]} << 16) |
           (std::uint32_t{bytes[offset + 2]} << 8) | std::uint32_t{bytes[offset + 3]};
}

// The seconds field wraps on 2036-02-07 06:28:16. Its top bit is set from 1968 until then, and
// clear in the next era, which lasts until 2104: there the count starts again from 0.
std::int64_t SecondsSince1900(std::uint32_t seconds) {
    constexpr std::uint32_t TopBit = 0x8000'0000u;
    constexpr std::int64_t Era = std::int64_t{1} << 32;
    return (seconds & TopBit) != 0 ? std::int64_t{seconds} : Era + std::int64_t{seconds};
}

// The version this client asks in, which servers answer in, and the two current ones.
bool IsKnownVersion(int version) {
    return version == 1 || version == 3 || version == 4;
}

// What may follow the 48-byte header: extension fields (a 16-bit type, a 16-bit length that counts
// the whole field, a multiple of 4 and at least 16), then at most a MAC (a key id and an MD5 or
// SHA-1 digest). Padding of any other shape is refused.
bool IsValidTail(std::span<const std::uint8_t> tail) {
    constexpr std::size_t MinFieldLength = 16;
    constexpr std::size_t Md5MacLength = 20;
    constexpr std::size_t Sha1MacLength = 24;
    while (!tail.empty()) {
        if (tail.size() == Md5MacLength || tail.size() == Sha1MacLength) {
            return true;
        }
        if (tail.size() < MinFieldLength) {
            return false;
        }
        const std::size_t length = (std::size_t{tail[2]} << 8) | tail[3];
        if (length < MinFieldLength || length % 4 != 0 || length > tail.size()) {
            return false;
        }
        tail = tail.subspan(length);
    }
    return true;
}

const engine::DateTime& Epoch1900() {
    static const auto epoch =
        engine::DateTime::FromCivil({1900, 1, 1, 0, 0, 0, 0}, engine::DateTimeKind::Unspecified);
    return epoch;
}

} // namespace

// One request, from its set-up to its end. The request number tells a stopped request from the one
// set up after it; a stopped request never delivers a time.
struct NTP::PendingRequest {
    PendingRequest(std::uint64_t requestNumber, const platform::HostLookup& lookup)
        : number(requestNumber), socket(lookup) {}

    const std::uint64_t number;
    // Cancel comes from the main thread, every other call from the worker.
    platform::UdpSocket socket;
    std::atomic<bool> finished{false};

    // Guarded by NTP::mutex_.
    bool started = false;
    bool stopped = false;
    bool delivering = false;
    int serverNumber = 0;
    // The receiver at the time Stop caught the worker waiting; it gets nothing.
    NetwarkDateTimeCallback stoppedReceiver;
};

NTP::NTP(std::vector<std::string> urls, Scheduler scheduler, TimeHeld timeHeld, DebugLog debugLog,
         platform::HostLookup lookup)
    : urls_(std::move(urls)), scheduler_(std::move(scheduler)), timeHeld_(std::move(timeHeld)),
      debugLog_(std::move(debugLog)), lookup_(std::move(lookup)),
      gotNetworkTime_(engine::GetClock().MonotonicSeconds() - 86'400.0) {}

NTP::~NTP() {
    lifetime_.End();
    Stop();
    for (auto& worker : workers_) {
        worker.thread.join();
    }
}

bool NTP::RequestDue() const {
    return engine::GetClock().MonotonicSeconds() - gotNetworkTime_ >=
           static_cast<double>(GotDateTimeLoadTiming) - 0.1;
}

bool NTP::GetNetworkTime(NetwarkDateTimeCallback callback) {
    if (!RequestDue()) {
        return false;
    }
    gotNetworkTime_ = engine::GetClock().MonotonicSeconds();

    std::unique_lock lock(mutex_);
    callback_ = std::move(callback);
    if (pending_ != nullptr) {
        const auto host = HostOf(serverNumber_);
        lock.unlock();
        Log("Abort: " + host + " > Retry = " + std::to_string(retryCount_));
        retryCount_ += 1;
        if (retryCount_ >= 2) {
            retryCount_ = 0;
            Stop();
        }
        return false;
    }
    const auto number = ++lastNumber_;
    pending_ = std::make_shared<PendingRequest>(number, lookup_);
    lock.unlock();

    JoinFinishedWorkers();
    scheduler_(StartDelaySeconds, [this, alive = lifetime_.View(), number] {
        if (alive.Alive()) {
            StartWorker(number);
        }
    });
    return true;
}

void NTP::Stop() {
    Log("NTP Stop");
    {
        std::lock_guard lock(mutex_);
        if (pending_ == nullptr) {
            return;
        }
        // A worker already handing over its answer is left to finish; one still waiting counts as a
        // request made, so the next one goes to the next server.
        if (pending_->started && !pending_->delivering) {
            pending_->stoppedReceiver = std::move(callback_);
            serverNumber_ += 1;
        }
        pending_->stopped = true;
        pending_->socket.Cancel();
        pending_ = nullptr;
        callback_ = nullptr;
    }
    idle_.notify_all();
}

bool NTP::IsServerAddress(std::string_view entry) {
    return platform::HostPort::Parse(entry, DefaultPort).has_value();
}

std::array<std::uint8_t, NTP::DatagramSize> NTP::RequestDatagram() {
    std::array<std::uint8_t, DatagramSize> datagram{};
    datagram[0] = 0x0B;
    return datagram;
}

std::optional<engine::DateTime> NTP::ReadAnswer(std::span<const std::uint8_t> answer,
                                                std::string& whyRejected) {
    if (answer.size() < DatagramSize) {
        whyRejected = "short answer of " + std::to_string(answer.size()) + " bytes";
        return std::nullopt;
    }
    const int leap = answer[0] >> 6;
    const int version = (answer[0] >> 3) & 7;
    const int mode = answer[0] & 7;
    const int stratum = answer[1];
    const auto seconds = ReadBigEndian(answer, 40);
    const auto fraction = ReadBigEndian(answer, 44);
    if (mode != 4) {
        whyRejected = "not a server answer (mode " + std::to_string(mode) + ")";
    } else if (!IsKnownVersion(version)) {
        whyRejected = "unknown version " + std::to_string(version);
    } else if (!IsValidTail(answer.subspan(DatagramSize))) {
        whyRejected = "answer of " + std::to_string(answer.size()) + " bytes without valid extension fields";
    } else if (stratum < 1 || stratum > 15) {
        whyRejected = "unusable stratum " + std::to_string(stratum);
    } else if (leap == 3) {
        whyRejected = "server clock not synchronised";
    } else if (seconds == 0 && fraction == 0) {
        whyRejected = "no transmit time";
    } else {
        constexpr auto tps = engine::DateTime::TicksPerSecond;
        const auto fractionTicks = static_cast<std::int64_t>((std::uint64_t{fraction} * tps) >> 32);
        return Epoch1900().AddTicks(SecondsSince1900(seconds) * tps + fractionTicks);
    }
    return std::nullopt;
}

int NTP::ServerNumber() const {
    std::lock_guard lock(mutex_);
    return serverNumber_;
}

bool NTP::Pending() const {
    std::lock_guard lock(mutex_);
    return pending_ != nullptr;
}

bool NTP::WaitUntilIdle(double guardSeconds) const {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, std::chrono::duration<double>(guardSeconds),
                          [this] { return pending_ == nullptr; });
}

void NTP::StartWorker(std::uint64_t number) {
    if (timeHeld_ && timeHeld_()) {
        return;
    }
    std::shared_ptr<PendingRequest> request;
    {
        std::lock_guard lock(mutex_);
        if (pending_ == nullptr || pending_->number != number || pending_->started) {
            return;
        }
        pending_->started = true;
        pending_->serverNumber = serverNumber_;
        request = pending_;
    }
    workers_.reserve(workers_.size() + 1);
    try {
        workers_.push_back({std::thread([this, request] { TimeRequest(request); }), request});
    } catch (const std::system_error& error) {
        Finish(request, std::nullopt, error.what());
    }
}

void NTP::TimeRequest(const std::shared_ptr<PendingRequest>& request) {
    std::string error;
    auto time = Request(*request, error);
    request->socket.Close();
    Finish(request, time, std::move(error));
}

std::optional<engine::DateTime> NTP::Request(PendingRequest& request, std::string& error) {
    const auto host = HostOf(request.serverNumber);
    Log("NTPSenr:" + host);
    const auto peer = platform::HostPort::Parse(host, DefaultPort);
    if (!peer) {
        error = "not a server address: \"" + host + "\"";
        return std::nullopt;
    }
    auto step = request.socket.Connect(*peer);
    if (step.Ok()) {
        step = request.socket.Send(RequestDatagram());
    }
    std::array<std::uint8_t, 512> answer{};
    if (step.Ok()) {
        step = request.socket.Receive(answer, ReceiveTimeoutSeconds);
    }
    if (!step.Ok()) {
        error = step.error;
        return std::nullopt;
    }
    if (step.size > answer.size()) {
        // Cut short, its tail could not be checked.
        error = "answer of " + std::to_string(step.size) + " bytes, longer than any server sends";
        return std::nullopt;
    }
    auto time = ReadAnswer(std::span(answer).first(step.size), error);
    if (time) {
        Log("NTPSenr:" + host + "...OK");
    }
    return time;
}

void NTP::Finish(const std::shared_ptr<PendingRequest>& request, std::optional<engine::DateTime> time,
                 std::string error) {
    NetwarkDateTimeCallback receiver;
    {
        std::lock_guard lock(mutex_);
        if (request->stopped) {
            receiver = std::move(request->stoppedReceiver);
            if (time) {
                error = "stopped";
            }
            time.reset();
        } else {
            // Stays pending until the receiver returns, so no later request can be set up meanwhile.
            request->delivering = true;
            receiver = callback_;
            serverNumber_ += 1;
        }
    }
    if (!time) {
        Log("NTPError:" + std::to_string(request->serverNumber) + " " + error);
    }
    if (receiver) {
        receiver(time);
    }
    {
        std::lock_guard lock(mutex_);
        if (pending_ == request) {
            pending_ = nullptr;
            callback_ = nullptr;
        }
    }
    request->finished = true;
    idle_.notify_all();
}

void NTP::JoinFinishedWorkers() {
    std::erase_if(workers_, [](Worker& worker) {
        if (!worker.request->finished) {
            return false;
        }
        worker.thread.join();
        return true;
    });
}

std::string NTP::HostOf(int serverNumber) const {
    if (urls_.empty()) {
        return {};
    }
    return urls_[static_cast<std::size_t>(serverNumber) % urls_.size()];
}

void NTP::Log(std::string_view line) const {
    if (debugLog_) {
        debugLog_(line);
    }
}
