#include "online/client/remote_api.h"
#include "server/instance/server_instance.h"
#include "tests/support/backend/backend_harness.h"
#include "tests/support/backend/cutting_proxy.h"
#include "tests/support/backend/test_database.h"

namespace support {
namespace {

// A castle-cards-server in the test's process on a free loopback port, over a database of the
// test's own; its clients reach it through a relay that can cut an exchange.
class RemoteHarness final : public BackendHarness {
public:
    RemoteHarness() : instance_(Settings()), proxy_(instance_.Port()) {}

    std::unique_ptr<online::BackendClient> NewClient() override {
        auto api = online::RemoteApi::Open("http://127.0.0.1:" + std::to_string(proxy_.Port()));
        return std::make_unique<online::BackendClient>(std::move(api.Value()));
    }
    backend::Store& OperatorStore() override { return instance_.Store(); }
    void CutNextUpload() override { proxy_.CutAfter(256 * 1024); }
    void Restore() override {}

private:
    server::ServerSettings Settings() {
        server::ServerSettings settings;
        settings.database = database_.Conninfo();
        settings.http.port = 0;
        settings.appKey = Key();
        settings.clock = Clock();
        return settings;
    }

    TestDatabase database_;
    server::ServerInstance instance_;
    CuttingProxy proxy_;
};

} // namespace

std::unique_ptr<BackendHarness> MakeRemoteHarness() {
    return std::make_unique<RemoteHarness>();
}

} // namespace support
