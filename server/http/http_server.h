#pragma once

#include "backend/service/service.h"
#include "server/http/request_handler.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace server {

struct HttpServerOptions {
    std::string address = "127.0.0.1";
    // 0 takes a free port (tests).
    std::uint16_t port = 8080;
    // Both given: TLS with this certificate chain and key; neither: plain HTTP, on loopback only.
    std::optional<std::filesystem::path> certificate;
    std::optional<std::filesystem::path> privateKey;
    // Threads of the network and of the calls that wait on the database.
    int networkThreads = 4;
    int storeThreads = 8;
};

// The HTTP/1.1 front of the service on Boost.Beast: requests with JSON bodies, each call run on a
// store thread, and child-added watches as server-sent events, which cost no thread each. A request
// must arrive whole within 60 s; a watch sends a comment every 15 s.
class HttpServer {
public:
    // Binds the address; throws std::runtime_error when it cannot, or when plain HTTP is asked for
    // on an address that is not loopback.
    HttpServer(backend::Service& service, HttpServerOptions options);
    // Stops accepting, ends every connection and waits for the threads.
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    std::uint16_t Port() const;
    bool Secure() const;
    // Ends every open watch; its client resumes after the last child it had.
    void EndStreams();
    std::size_t OpenStreams() const;

private:
public:
    struct State;

private:
    std::unique_ptr<State> state_;
};

} // namespace server
