#pragma once

#include "backend/api/credentials.h"
#include "backend/api/node.h"
#include "backend/api/status.h"

#include <optional>
#include <string>
#include <string_view>

namespace backend::wire {

// The HTTP/1.1 form of the API: JSON bodies, a child-added watch as server-sent events.
//   POST   /v1/accounts              {"email","password"} -> {"accountId","secret"}
//   POST   /v1/session               checks the account
//   GET    /v1/db/<path>             -> {"exists": bool, "value": ...}
//   PUT    /v1/db/<path>             the record
//   POST   /v1/take/<path>           -> as GET, and the node is gone
//   DELETE /v1/db/<path>
//   GET    /v1/listen/<path>         text/event-stream, resumed after Last-Event-ID
//   PUT|GET|DELETE /v1/files/<path>  the bytes
// Every call but the first carries "Authorization: Bearer <account id>:<secret>". A failure answers
// with its HTTP status and {"code", "message"}.
constexpr std::string_view AccountsTarget = "/v1/accounts";
constexpr std::string_view SessionTarget = "/v1/session";
constexpr std::string_view DatabasePrefix = "/v1/db/";
constexpr std::string_view TakePrefix = "/v1/take/";
constexpr std::string_view ListenPrefix = "/v1/listen/";
constexpr std::string_view FilesPrefix = "/v1/files/";
constexpr std::string_view LastEventIdHeader = "Last-Event-ID";
// A stream sends a comment this often, so both ends notice a dead connection.
constexpr int KeepAliveSeconds = 15;

std::string Authorization(const Credentials& account);
// The account of an Authorization header; empty credentials when it has none.
Credentials AccountOfAuthorization(std::string_view header);

int HttpStatusOf(Code code);
std::string FailureBody(const Status& status);
// The status of an answer: Ok for 2xx, else the body's code (or one that fits the HTTP status).
Status StatusOfAnswer(int httpStatus, std::string_view body);

std::string NodeBody(const Node& node);
std::optional<Node> NodeOfBody(std::string_view body);
std::string AccountBody(const Credentials& account);
std::optional<Credentials> AccountOfBody(std::string_view body);
std::string AppKeyBody(const AppKey& key);
std::optional<AppKey> AppKeyOfBody(std::string_view body);

// One server-sent event: a child ("child", id = its sequence) or the failure that ends a watch.
std::string ChildEvent(const ChildAdded& child);
std::string FailureEvent(const Status& status);
std::string KeepAliveComment();

// Reads a text/event-stream as it arrives, in pieces of any size.
class EventStreamReader {
public:
    struct Event {
        std::string type; // "message" when the event names none
        std::string id;
        std::string data;
    };

    // Hands each whole event to onEvent; a piece may end anywhere.
    template <class OnEvent> void Feed(std::string_view piece, OnEvent onEvent) {
        buffer_.append(piece);
        std::size_t end;
        while ((end = NextLineEnd()) != std::string::npos) {
            const std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            if (auto event = TakeLine(line)) {
                onEvent(*event);
            }
        }
    }
    // Bytes held of a line not ended yet.
    std::size_t Pending() const { return buffer_.size(); }

    // The child of a "child" event, or nothing when its data does not read.
    static std::optional<ChildAdded> ChildOf(const Event& event);
    static Status FailureOf(const Event& event);

private:
    std::size_t NextLineEnd() const { return buffer_.find('\n'); }
    std::optional<Event> TakeLine(std::string line);

    std::string buffer_;
    Event event_;
    bool hasData_ = false;
};

} // namespace backend::wire
