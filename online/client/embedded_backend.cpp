/*
 * Opens the in-process backend: makes its folder, opens the SQLite store there and hands it to a
 * new EmbeddedApi that owns it.
 */
#include "online/client/embedded_backend.h"

#include <system_error>

namespace online {

backend::Result<std::unique_ptr<EmbeddedApi>> EmbeddedApi::Open(const std::filesystem::path& folder,
                                                                backend::Service::Options options) {
    std::error_code error;
    // A folder that already exists is not an error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        return backend::Status::Failure(backend::Code::Unavailable,
                                        "cannot make " + folder.string() + ": " + error.message());
    }
    try {
        auto store = std::make_unique<backend::SqliteStore>(folder / FileName);
        // The constructor is private, so std::make_unique cannot reach it.
        return std::unique_ptr<EmbeddedApi>(new EmbeddedApi(std::move(store), std::move(options)));
    } catch (const backend::StoreError& failure) {
        return backend::Status::Failure(backend::Code::Unavailable, failure.what());
    }
}

} // namespace online
