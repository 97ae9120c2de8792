#pragma once

#include "backend/postgres/chat_announcements.h"
#include "backend/postgres/postgres_store.h"
#include "backend/service/service.h"
#include "server/http/http_server.h"

#include <memory>
#include <string>

namespace server {

struct ServerSettings {
    // libpq's connection string; empty takes libpq's environment (PGHOST, PGDATABASE, ...).
    std::string database;
    HttpServerOptions http;
    backend::AppKey appKey;
    std::size_t maxArchiveBytes = backend::rules::DefaultMaxArchiveBytes;
    // The service's clock (UTC ticks); the system's unless given (tests).
    std::function<std::int64_t()> clock;
};

// One running instance of the server: the database (migrated at start), the service's rules, the
// HTTP front, and the chat announcements that bring every instance's posts to this one's watches.
// Any number of instances serve one database side by side.
class ServerInstance {
public:
    // Throws backend::StoreError or std::runtime_error when the database or the address fails.
    explicit ServerInstance(const ServerSettings& settings);

    std::uint16_t Port() const { return http_->Port(); }
    HttpServer& Http() { return *http_; }
    backend::Store& Store() { return store_; }

private:
    backend::PostgresStore store_;
    backend::Service service_;
    std::unique_ptr<HttpServer> http_;
    std::unique_ptr<backend::ChatAnnouncements> announcements_;
};

} // namespace server
