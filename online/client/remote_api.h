#pragma once

#include "backend/api/api.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace online {

// The backend API spoken over HTTP to a castle-cards-server, one exchange per call, each within
// 10 s to connect and 60 s in all (a watch: 60 s without a byte, where the server speaks every 15 s).
class RemoteApi final : public backend::Api {
public:
    // The API at an address ("https://cards.example.org", "http://127.0.0.1:8080"); Invalid for an
    // address that does not parse, and for plain HTTP to any host but this machine's loopback.
    static backend::Result<std::unique_ptr<RemoteApi>> Open(const std::string& address,
                                                            std::optional<std::filesystem::path> caFile = {});

    backend::Result<backend::Credentials> CreateAccount(const backend::AppKey& key) override;
    backend::Status SignIn(const backend::Credentials& account) override;
    backend::Result<backend::Node> Read(const backend::Credentials& account, std::string_view path) override;
    backend::Status Write(const backend::Credentials& account, std::string_view path,
                          const backend::Json& value) override;
    backend::Result<backend::Node> Take(const backend::Credentials& account, std::string_view path) override;
    backend::Status Delete(const backend::Credentials& account, std::string_view path) override;
    backend::Status Listen(const backend::Credentials& account, std::string_view path, std::int64_t after,
                           const ChildHandler& onChild, std::stop_token stop) override;
    backend::Status PutFile(const backend::Credentials& account, std::string_view path,
                            const std::string& bytes) override;
    backend::Result<std::string> GetFile(const backend::Credentials& account, std::string_view path) override;
    backend::Status DeleteFile(const backend::Credentials& account, std::string_view path) override;

private:
    RemoteApi(std::string address, std::optional<std::filesystem::path> caFile);

    struct Answer;
    Answer Exchange(const backend::Credentials* account, std::string method, std::string target,
                    std::string body = {});
    backend::Result<backend::Node> NodeOf(const Answer& answer);

    const std::string address_;
    const std::optional<std::filesystem::path> caFile_;
};

} // namespace online
