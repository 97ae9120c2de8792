#pragma once

#include "backend/service/service.h"

#include <cstdint>
#include <optional>
#include <string>

namespace server {

// A request as the HTTP front reads it; the headers the API uses and nothing else.
struct Request {
    std::string method;
    std::string target;
    std::string authorization;
    std::string lastEventId;
    std::string body;
};

struct Reply {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
};

// A request for a child-added watch: the stream's account, node and where it resumes.
struct ListenRequest {
    backend::Credentials account;
    std::string path;
    std::int64_t after = 0;
};

// Turns the API's HTTP requests into calls of the service and its answers into replies. Runs the
// call on the thread it is called on (blocking on the store), so the front calls it off its network
// threads. Safe from any thread.
class RequestHandler {
public:
    explicit RequestHandler(backend::Service& service) : service_(service) {}

    Reply Handle(const Request& request);
    // The watch a GET of the listen endpoint asks for; nothing for any other request.
    static std::optional<ListenRequest> AsListen(const Request& request);
    static Reply Failure(const backend::Status& status);

private:
    Reply Database(const Request& request, const backend::Credentials& account, std::string_view path);
    Reply Files(const Request& request, const backend::Credentials& account, std::string_view path);

    backend::Service& service_;
};

} // namespace server
