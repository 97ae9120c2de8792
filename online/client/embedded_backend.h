#pragma once

#include "backend/api/result.h"
#include "backend/service/service.h"
#include "backend/store/sqlite_store.h"

#include <filesystem>
#include <memory>

namespace online {

// The online service in the game's own process, over SQLite in a folder of its own: every online
// screen works on one machine and nothing touches the network.
class EmbeddedApi final : public backend::Api {
public:
    static constexpr const char* FileName = "online.sqlite";

    // Makes the folder when missing; Unavailable when the database cannot be opened.
    static backend::Result<std::unique_ptr<EmbeddedApi>> Open(const std::filesystem::path& folder,
                                                              backend::Service::Options options);

    backend::Result<backend::Credentials> CreateAccount(const backend::AppKey& key) override {
        return service_.CreateAccount(key);
    }
    backend::Status SignIn(const backend::Credentials& account) override { return service_.SignIn(account); }
    backend::Result<backend::Node> Read(const backend::Credentials& account, std::string_view path) override {
        return service_.Read(account, path);
    }
    backend::Status Write(const backend::Credentials& account, std::string_view path,
                          const backend::Json& value) override {
        return service_.Write(account, path, value);
    }
    backend::Result<backend::Node> Take(const backend::Credentials& account, std::string_view path) override {
        return service_.Take(account, path);
    }
    backend::Status Delete(const backend::Credentials& account, std::string_view path) override {
        return service_.Delete(account, path);
    }
    backend::Status Listen(const backend::Credentials& account, std::string_view path, std::int64_t after,
                           const ChildHandler& onChild, std::stop_token stop) override {
        return service_.Listen(account, path, after, onChild, std::move(stop));
    }
    backend::Status PutFile(const backend::Credentials& account, std::string_view path,
                            const std::string& bytes) override {
        return service_.PutFile(account, path, bytes);
    }
    backend::Result<std::string> GetFile(const backend::Credentials& account,
                                         std::string_view path) override {
        return service_.GetFile(account, path);
    }
    backend::Status DeleteFile(const backend::Credentials& account, std::string_view path) override {
        return service_.DeleteFile(account, path);
    }

    backend::Store& Store() { return *store_; }

private:
    EmbeddedApi(std::unique_ptr<backend::SqliteStore> store, backend::Service::Options options)
        : store_(std::move(store)), service_(*store_, std::move(options)) {}

    std::unique_ptr<backend::SqliteStore> store_;
    backend::Service service_;
};

} // namespace online
