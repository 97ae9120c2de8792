#pragma once

#include "backend/api/credentials.h"
#include "backend/store/store.h"
#include "online/client/backend_client.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

namespace support {

// One home of the online service for the contract tests, with what a test needs around it.
class BackendHarness {
public:
    virtual ~BackendHarness() = default;

    // A client of a new installation, not signed in yet.
    virtual std::unique_ptr<online::BackendClient> NewClient() = 0;
    // The store itself, for the operator's records.
    virtual backend::Store& OperatorStore() = 0;
    // The next file upload dies mid-way (the server or its store goes away); Restore brings it back.
    virtual void CutNextUpload() = 0;
    virtual void Restore() = 0;

    const backend::AppKey& Key() const { return key_; }
    // The backend's clock, in UTC ticks; it starts at the system's time and moves only when told.
    std::int64_t NowTicks() const { return ticks_; }
    void AdvanceSeconds(double seconds) { ticks_ += static_cast<std::int64_t>(seconds * 10'000'000); }
    std::function<std::int64_t()> Clock() {
        return [this] { return ticks_.load(); };
    }

private:
    backend::AppKey key_{"guest@castle.test", "test-app-key"};
    std::atomic<std::int64_t> ticks_{SystemTicks()};

    static std::int64_t SystemTicks() {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        return 621'355'968'000'000'000 +
               std::chrono::duration_cast<std::chrono::microseconds>(now).count() * 10;
    }
};

std::unique_ptr<BackendHarness> MakeEmbeddedHarness();
// A server in the test's process on PostgreSQL, reached over HTTP on loopback.
std::unique_ptr<BackendHarness> MakeRemoteHarness();

} // namespace support
