/*
 * Brings up one server in dependency order: the store, the service working on it, the HTTP front,
 * and last the listener that publishes announced chat posts to the service's feed. Construction
 * throws if listening has not begun within the guard time.
 */
#include "server/instance/server_instance.h"

#include <stdexcept>

namespace server {
namespace {

constexpr double ListenGuardSeconds = 10;

} // namespace

ServerInstance::ServerInstance(const ServerSettings& settings)
    : store_(settings.database),
      service_(store_, {settings.appKey, settings.clock, settings.maxArchiveBytes, false}),
      http_(std::make_unique<HttpServer>(service_, settings.http)) {
    // Made last and so destroyed first: its callbacks reach service_ and http_ through this, and
    // both must outlive it.
    announcements_ = std::make_unique<backend::ChatAnnouncements>(
        settings.database,
        [this](const backend::PostgresStore::Announced& post) {
            service_.Feed().Publish("Chat/" + post.room,
                                    backend::FedChild::Of(backend::Service::ChildOf(post.stored)));
        },
        [this] { http_->EndStreams(); });
    if (!announcements_->WaitUntilListening(ListenGuardSeconds)) {
        throw std::runtime_error("cannot listen for chat posts on the database");
    }
}

} // namespace server
