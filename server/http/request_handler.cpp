/*
 * Routes a request by target and method to one service call and turns the result into a reply.
 * Handle matches exact targets and prefixes and passes database and file paths on to Database and
 * Files. A known target with the wrong method gets the same failure as an unknown one. Watches do
 * not pass through Handle: AsListen recognises them, and the caller opens the stream.
 */
#include "server/http/request_handler.h"

#include "backend/wire/http_protocol.h"

#include <charconv>

namespace server {
namespace wire = backend::wire;
using backend::Code;
using backend::Status;

namespace {

// For calls that return no value: success is an empty JSON object, so the client can parse every
// such reply.
Reply Done(const Status& status) {
    return status.Ok() ? Reply{200, "application/json", "{}"} : RequestHandler::Failure(status);
}

Reply NodeReply(const backend::Result<backend::Node>& node) {
    return node.Ok() ? Reply{200, "application/json", wire::NodeBody(node.Value())}
                     : RequestHandler::Failure(node.GetStatus());
}

Reply NoSuchEndpoint() {
    return RequestHandler::Failure(Status::Failure(Code::Invalid, "no such endpoint"));
}

// The path after a prefix of the target, when the target has that prefix.
std::optional<std::string_view> After(std::string_view target, std::string_view prefix) {
    // The result is a view into the target, which must outlive it. With prefix "/a/", "/a/b/c"
    // gives "b/c", and "/a/" alone gives an empty path, which still counts as a match.
    if (!target.starts_with(prefix)) {
        return std::nullopt;
    }
    return target.substr(prefix.size());
}

} // namespace

Reply RequestHandler::Failure(const Status& status) {
    return {wire::HttpStatusOf(status.code), "application/json", wire::FailureBody(status)};
}

Reply RequestHandler::Handle(const Request& request) {
    const std::string_view target = request.target;
    // Comes before the authorization is read, as a caller creating an account has none to show.
    if (target == wire::AccountsTarget) {
        if (request.method != "POST") {
            return NoSuchEndpoint();
        }
        const auto key = wire::AppKeyOfBody(request.body);
        if (!key) {
            return Failure(Status::Failure(Code::Invalid, "the body is not an app key"));
        }
        const auto account = service_.CreateAccount(*key);
        return account.Ok() ? Reply{200, "application/json", wire::AccountBody(account.Value())}
                            : Failure(account.GetStatus());
    }
    // Nothing is refused at this point; the account goes into each service call below, whose
    // status decides the reply.
    const backend::Credentials account = wire::AccountOfAuthorization(request.authorization);
    if (target == wire::SessionTarget) {
        return request.method == "POST" ? Done(service_.SignIn(account)) : NoSuchEndpoint();
    }
    if (const auto path = After(target, wire::DatabasePrefix)) {
        return Database(request, account, *path);
    }
    if (const auto path = After(target, wire::TakePrefix)) {
        return request.method == "POST" ? NodeReply(service_.Take(account, *path)) : NoSuchEndpoint();
    }
    if (const auto path = After(target, wire::FilesPrefix)) {
        return Files(request, account, *path);
    }
    return NoSuchEndpoint();
}

Reply RequestHandler::Database(const Request& request, const backend::Credentials& account,
                               std::string_view path) {
    if (request.method == "GET") {
        return NodeReply(service_.Read(account, path));
    }
    if (request.method == "PUT") {
        // Parsing with exceptions off marks bad input as discarded instead of throwing. A body of
        // null is valid JSON and goes on to Write.
        const backend::Json value = backend::Json::parse(request.body, nullptr, false);
        if (value.is_discarded()) {
            return Failure(Status::Failure(Code::Invalid, "the body is not JSON"));
        }
        return Done(service_.Write(account, path, value));
    }
    if (request.method == "DELETE") {
        return Done(service_.Delete(account, path));
    }
    return NoSuchEndpoint();
}

Reply RequestHandler::Files(const Request& request, const backend::Credentials& account,
                            std::string_view path) {
    if (request.method == "GET") {
        // Not const, so that the file's bytes can be moved into the reply rather than copied.
        auto bytes = service_.GetFile(account, path);
        return bytes.Ok() ? Reply{200, "application/octet-stream", std::move(bytes.Value())}
                          : Failure(bytes.GetStatus());
    }
    if (request.method == "PUT") {
        return Done(service_.PutFile(account, path, request.body));
    }
    if (request.method == "DELETE") {
        return Done(service_.DeleteFile(account, path));
    }
    return NoSuchEndpoint();
}

std::optional<ListenRequest> RequestHandler::AsListen(const Request& request) {
    const auto path = After(request.target, wire::ListenPrefix);
    if (request.method != "GET" || !path) {
        return std::nullopt;
    }
    ListenRequest listen{wire::AccountOfAuthorization(request.authorization), std::string(*path), 0};
    const std::string& id = request.lastEventId;
    // The result is not checked, because a missing, unreadable or too large id leaves after at 0.
    // "42" resumes after 42; reading stops at the first character that is not a digit, so "42x"
    // does too.
    std::from_chars(id.data(), id.data() + id.size(), listen.after);
    return listen;
}

} // namespace server
