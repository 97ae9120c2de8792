/*
 * Speaks to the backend over HTTP on behalf of the client. Open checks the address and keeps it as
 * the base of later requests. The ordinary calls go through Exchange, which blocks for one request
 * and turns either a transport failure or the server's answer into a Status and a body; NodeOf or
 * the call itself then reads that body. Listen builds its own request instead, because it handles
 * events while the response is still arriving. The object changes no member after construction, so
 * calls share only the address and the certificate file.
 */
#include "online/client/remote_api.h"

#include "backend/wire/http_protocol.h"
#include "platform/http_client.h"

namespace online {
namespace wire = backend::wire;
using backend::Code;
using backend::Status;

namespace {

// Applies to Listen's stream; Exchange leaves the request's own limits as they are.
constexpr double StreamStallSeconds = 60;

Status FailureOf(const platform::HttpResponse& response) {
    using Failure = platform::HttpResponse::Failure;
    switch (response.failure) {
    case Failure::Timeout:
        return Status::Failure(Code::Timeout, "the backend did not answer in time: " + response.error);
    case Failure::Connect:
        return Status::Failure(Code::Unavailable, "cannot reach the backend: " + response.error);
    default:
        return Status::Failure(Code::Unavailable, "the exchange with the backend failed: " + response.error);
    }
}

} // namespace

// The outcome of one exchange; the body stays empty when no HTTP answer came.
struct RemoteApi::Answer {
    Status status;
    std::string body;
};

backend::Result<std::unique_ptr<RemoteApi>> RemoteApi::Open(const std::string& address,
                                                            std::optional<std::filesystem::path> caFile) {
    const auto url = platform::ParseUrl(address);
    if (!url || (url->scheme != "https" && url->scheme != "http")) {
        return Status::Failure(Code::Invalid, "the backend address is not an http or https URL");
    }
    // Requests carry the account in a header, which plain HTTP would send readable over the
    // network. Loopback traffic does not leave the machine.
    if (url->scheme == "http" && !platform::IsLoopbackHost(url->host)) {
        return Status::Failure(Code::Invalid, "plain HTTP is only spoken to this machine; use https");
    }
    std::string base = address;
    // Targets are appended to the base as they stand, so an address ending in two slashes loses
    // both.
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    return std::unique_ptr<RemoteApi>(new RemoteApi(std::move(base), std::move(caFile)));
}

RemoteApi::RemoteApi(std::string address, std::optional<std::filesystem::path> caFile)
    : address_(std::move(address)), caFile_(std::move(caFile)) {}

// A null account sends no Authorization header; CreateAccount needs this, as it has no account yet
// and proves itself by the app key in the body.
RemoteApi::Answer RemoteApi::Exchange(const backend::Credentials* account, std::string method,
                                      std::string target, std::string body) {
    platform::HttpRequest request;
    request.method = std::move(method);
    request.url = address_ + target;
    request.body = std::move(body);
    request.caFile = caFile_;
    request.headers.push_back("Content-Type: application/json");
    if (account != nullptr) {
        request.headers.push_back("Authorization: " + wire::Authorization(*account));
    }
    const platform::HttpResponse response = platform::HttpSend(request);
    // Without an answer there is no HTTP status to read, so the transport's failure decides the
    // code: Timeout for a timeout, otherwise Unavailable.
    if (!response.Answered()) {
        return {FailureOf(response), {}};
    }
    return {wire::StatusOfAnswer(response.status, response.body), response.body};
}

// A failed status passes through. A successful answer whose body does not parse becomes
// Unavailable, so callers never get a node that was not read.
backend::Result<backend::Node> RemoteApi::NodeOf(const Answer& answer) {
    if (!answer.status.Ok()) {
        return answer.status;
    }
    auto node = wire::NodeOfBody(answer.body);
    if (!node) {
        return Status::Failure(Code::Unavailable, "the backend's answer does not read");
    }
    return std::move(*node);
}

backend::Result<backend::Credentials> RemoteApi::CreateAccount(const backend::AppKey& key) {
    const Answer answer = Exchange(nullptr, "POST", std::string(wire::AccountsTarget), wire::AppKeyBody(key));
    if (!answer.status.Ok()) {
        return answer.status;
    }
    auto account = wire::AccountOfBody(answer.body);
    if (!account) {
        return Status::Failure(Code::Unavailable, "the backend's answer does not read");
    }
    return std::move(*account);
}

Status RemoteApi::SignIn(const backend::Credentials& account) {
    // The body is empty, since the Authorization header already carries what is to be checked.
    return Exchange(&account, "POST", std::string(wire::SessionTarget)).status;
}

backend::Result<backend::Node> RemoteApi::Read(const backend::Credentials& account, std::string_view path) {
    return NodeOf(Exchange(&account, "GET", std::string(wire::DatabasePrefix) + std::string(path)));
}

Status RemoteApi::Write(const backend::Credentials& account, std::string_view path,
                        const backend::Json& value) {
    return Exchange(&account, "PUT", std::string(wire::DatabasePrefix) + std::string(path), value.dump())
        .status;
}

backend::Result<backend::Node> RemoteApi::Take(const backend::Credentials& account, std::string_view path) {
    // The answer has the same form as Read's, but the request is a POST under a prefix of its own.
    return NodeOf(Exchange(&account, "POST", std::string(wire::TakePrefix) + std::string(path)));
}

Status RemoteApi::Delete(const backend::Credentials& account, std::string_view path) {
    return Exchange(&account, "DELETE", std::string(wire::DatabasePrefix) + std::string(path)).status;
}

// Blocks until the stream ends, and calls onChild on the calling thread's behalf for each child
// event as it arrives. The checks after HttpSend go from the most specific reason for the end to
// the least.
Status RemoteApi::Listen(const backend::Credentials& account, std::string_view path, std::int64_t after,
                         const ChildHandler& onChild, std::stop_token stop) {
    platform::HttpRequest request;
    request.url = address_ + std::string(wire::ListenPrefix) + std::string(path);
    request.caFile = caFile_;
    request.headers = {"Accept: text/event-stream", "Authorization: " + wire::Authorization(account),
                       std::string(wire::LastEventIdHeader) + ": " + std::to_string(after)};
    request.timeoutSeconds = 0;
    request.stallSeconds = StreamStallSeconds;
    request.stop = stop;
    // Lives outside the callback, so the reader is the same for all pieces of the stream.
    wire::EventStreamReader reader;
    std::optional<Status> ended;
    request.onData = [&](std::string_view piece) {
        reader.Feed(piece, [&](const wire::EventStreamReader::Event& event) {
            // One piece can hold several events; those behind a failure are dropped.
            if (ended) {
                return;
            }
            if (event.type == "failure") {
                ended = wire::EventStreamReader::FailureOf(event);
            } else if (const auto child = wire::EventStreamReader::ChildOf(event)) {
                onChild(*child);
            }
        });
        // False once a failure event has come, as the rest of the stream is no longer wanted.
        return !ended.has_value();
    };
    const platform::HttpResponse response = platform::HttpSend(request);
    // Tested first, because the server's own reason says more than the state of a transfer that
    // was broken off.
    if (ended) {
        return *ended;
    }
    // A requested stop is a normal end. Tested after the transport result, it could be taken for a
    // failure.
    if (stop.stop_requested()) {
        return Status::Success();
    }
    if (!response.Answered()) {
        return FailureOf(response);
    }
    const Status status = wire::StatusOfAnswer(response.status, response.body);
    // Even a good status means the stream is over, and Unavailable tells the caller so.
    return status.Ok() ? Status::Failure(Code::Unavailable, "the backend ended the watch") : status;
}

Status RemoteApi::PutFile(const backend::Credentials& account, std::string_view path,
                          const std::string& bytes) {
    return Exchange(&account, "PUT", std::string(wire::FilesPrefix) + std::string(path), bytes).status;
}

backend::Result<std::string> RemoteApi::GetFile(const backend::Credentials& account, std::string_view path) {
    Answer answer = Exchange(&account, "GET", std::string(wire::FilesPrefix) + std::string(path));
    if (!answer.status.Ok()) {
        return answer.status;
    }
    // The body is the file's bytes, moved out to spare a copy of a large file; answer is not const
    // for that reason.
    return std::move(answer.body);
}

Status RemoteApi::DeleteFile(const backend::Credentials& account, std::string_view path) {
    return Exchange(&account, "DELETE", std::string(wire::FilesPrefix) + std::string(path)).status;
}

} // namespace online
