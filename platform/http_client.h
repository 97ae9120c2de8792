#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One HTTP/1.1 exchange over libcurl, blocking the calling thread (any thread). HTTPS peers are
// verified against the system's certificates (or caFile).
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::string> headers; // "Name: value"
    std::string body;
    // The body is streamed from this file instead.
    std::optional<std::filesystem::path> bodyFile;
    // A 2xx answer's body is streamed into this file: written beside it and renamed into place
    // once whole, so a cut transfer leaves nothing behind.
    std::optional<std::filesystem::path> responseFile;
    // A 2xx answer's body is handed on piece by piece (a stream); false ends the exchange.
    std::function<bool(std::string_view piece)> onData;
    double connectTimeoutSeconds = 10;
    // The whole exchange; 0 for none (a stream, which stallSeconds watches instead).
    double timeoutSeconds = 60;
    // Ends the exchange when nothing arrived for this long; 0 for never.
    double stallSeconds = 0;
    std::optional<std::filesystem::path> caFile;
    std::stop_token stop;
};

struct HttpResponse {
    enum class Failure { None, Connect, Timeout, Stopped, Transfer, File };

    Failure failure = Failure::None;
    int status = 0;
    // The body, unless it went to responseFile or onData.
    std::string body;
    // Why the exchange failed, for a log line.
    std::string error;

    bool Answered() const { return failure == Failure::None; }
};

HttpResponse HttpSend(const HttpRequest& request);

struct UrlParts {
    std::string scheme;
    std::string host;
    int port = 0;
};
// The scheme (lower case), host and port of an absolute URL; nothing when it does not parse.
std::optional<UrlParts> ParseUrl(std::string_view url);
// Whether the host is this machine's loopback: localhost, 127.0.0.0/8 or ::1.
bool IsLoopbackHost(std::string_view host);

} // namespace platform
