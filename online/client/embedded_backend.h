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
// What the embedded backend runs on, made before the API that forwards to it.
struct EmbeddedHome {
    EmbeddedHome(std::unique_ptr<backend::SqliteStore> sqlite, backend::Service::Options options)
        : store(std::move(sqlite)), service(*store, std::move(options)) {}

    std::unique_ptr<backend::SqliteStore> store;
    backend::Service service;
};

class EmbeddedApi final : private EmbeddedHome, public backend::ForwardingApi {
public:
    static constexpr const char* FileName = "online.sqlite";

    // Makes the folder when missing; Unavailable when the database cannot be opened.
    static backend::Result<std::unique_ptr<EmbeddedApi>> Open(const std::filesystem::path& folder,
                                                              backend::Service::Options options);

    backend::Store& Store() { return *store; }

private:
    EmbeddedApi(std::unique_ptr<backend::SqliteStore> sqlite, backend::Service::Options options)
        : EmbeddedHome(std::move(sqlite), std::move(options)), ForwardingApi(service) {}
};

} // namespace online
