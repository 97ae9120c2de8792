#include "backend/api/forwarding_api.h"
#include "backend/service/service.h"
#include "backend/store/sqlite_store.h"
#include "tests/support/backend/backend_harness.h"
#include "tests/support/backend/failing_store.h"
#include "tests/support/temp_folder.h"

#include <filesystem>

namespace support {
namespace {

// The in-process home: one SQLite file in a folder of the test's own, one service for every client.
class EmbeddedHarness final : public BackendHarness {
public:
    EmbeddedHarness()
        : folder_(MakeTempFolder("castle-cards-embedded-")), store_(folder_ / "online.sqlite"),
          failing_(store_), service_(failing_, {Key(), Clock()}) {}
    ~EmbeddedHarness() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::unique_ptr<online::BackendClient> NewClient() override {
        return std::make_unique<online::BackendClient>(std::make_unique<backend::ForwardingApi>(service_));
    }
    backend::Store& OperatorStore() override { return store_; }
    // The upload's third store call (after the code's owner and the user's binding) fails.
    void CutNextUpload() override { failing_.FailFrom(3); }
    void Restore() override { failing_.Recover(); }

private:
    std::filesystem::path folder_;
    backend::SqliteStore store_;
    FailingStore failing_;
    backend::Service service_;
};

} // namespace

std::unique_ptr<BackendHarness> MakeEmbeddedHarness() {
    return std::make_unique<EmbeddedHarness>();
}

} // namespace support
