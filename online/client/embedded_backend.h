#pragma once

#include "backend/api/forwarding_api.h"
#include "backend/api/result.h"
#include "backend/service/service.h"
#include "backend/store/sqlite_store.h"

#include <filesystem>
#include <memory>

namespace online {

// The online service in the game's own process, over SQLite in a folder of its own: every online
// screen works on one machine and nothing touches the network.
class EmbeddedApi final : public backend::ForwardingApi {
public:
    static constexpr const char* FileName = "online.sqlite";

    // Makes the folder when missing; Unavailable when the database cannot be opened.
    static backend::Result<std::unique_ptr<EmbeddedApi>> Open(const std::filesystem::path& folder,
                                                              backend::Service::Options options);

    backend::Store& Store() { return *store_; }

private:
    // The base forwards to the service, which is made right after it.
    EmbeddedApi(std::unique_ptr<backend::SqliteStore> store, backend::Service::Options options)
        : ForwardingApi(service_), store_(std::move(store)), service_(*store_, std::move(options)) {}

    std::unique_ptr<backend::SqliteStore> store_;
    backend::Service service_;
};

} // namespace online
