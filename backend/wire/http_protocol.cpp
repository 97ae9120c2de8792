/*
 * Turns credentials, statuses, nodes and child events into HTTP header text, JSON bodies and
 * server-sent events, and reads them back. Writers and readers come in pairs that must agree on
 * key names and framing, so a change to one side needs the other. Readers parse JSON without
 * exceptions and report unreadable input through an empty optional, empty credentials or a status
 * taken from the HTTP number. The event reader gathers fields line by line in its own state until
 * a blank line completes an event.
 */
#include "backend/wire/http_protocol.h"

#include "backend/api/json.h"

#include <charconv>

namespace backend::wire {
namespace {

// The trailing space belongs to the prefix, and the match is case-sensitive: a header starting
// with "bearer " yields no account.
constexpr std::string_view Bearer = "Bearer ";

// The text of a key of a JSON object, when it is there as a text.
std::optional<std::string> TextAt(const Json& object, const char* key) {
    const auto found = object.find(key);
    // The type is checked first because get<std::string>() throws on a number, null or object.
    if (found == object.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

// The fallback for answers whose body names no usable code. It is not an exact inverse of
// HttpStatusOf: UnknownAccount goes out as 401 and comes back from here as Unauthenticated.
// Unlisted numbers, such as 500, become Unavailable.
Code CodeOfHttpStatus(int httpStatus) {
    switch (httpStatus) {
    case 400:
        return Code::Invalid;
    case 401:
        return Code::Unauthenticated;
    case 403:
        return Code::Refused;
    case 404:
        return Code::NotFound;
    case 409:
        return Code::Conflict;
    case 413:
        return Code::TooLarge;
    case 429:
        return Code::TooSoon;
    case 504:
        return Code::Timeout;
    default:
        return Code::Unavailable;
    }
}

} // namespace

std::string Authorization(const Credentials& account) {
    return std::string(Bearer) + account.accountId + ":" + account.secret;
}

Credentials AccountOfAuthorization(std::string_view header) {
    if (!header.starts_with(Bearer)) {
        return {};
    }
    header.remove_prefix(Bearer.size());
    // The first colon splits the pair, so a secret may contain colons but an account id may not:
    // "Bearer a1:x:y" gives the id "a1" and the secret "x:y".
    const std::size_t colon = header.find(':');
    if (colon == std::string_view::npos) {
        return {};
    }
    return {std::string(header.substr(0, colon)), std::string(header.substr(colon + 1))};
}

int HttpStatusOf(Code code) {
    switch (code) {
    case Code::Ok:
        return 200;
    case Code::Invalid:
        return 400;
    case Code::Unauthenticated:
    case Code::UnknownAccount:
        return 401;
    case Code::Refused:
        return 403;
    case Code::NotFound:
        return 404;
    case Code::Conflict:
        return 409;
    case Code::TooLarge:
        return 413;
    case Code::TooSoon:
        return 429;
    case Code::Timeout:
        return 504;
    case Code::Unavailable:
        return 503;
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new code lacks a case.
    return 503;
}

std::string FailureBody(const Status& status) {
    return Json{{"code", CodeName(status.code)}, {"message", status.message}}.dump();
}

Status StatusOfAnswer(int httpStatus, std::string_view body) {
    if (httpStatus >= 200 && httpStatus < 300) {
        return Status::Success();
    }
    // With exceptions off, a body that is not JSON, such as a proxy's HTML page, parses to a
    // discarded value. That is no object, so the HTTP number decides.
    const Json answer = Json::parse(body, nullptr, false);
    if (answer.is_object()) {
        const auto code = TextAt(answer, "code");
        const auto message = TextAt(answer, "message");
        // A body that names Ok under a failing HTTP status is not believed; otherwise the failure
        // would read as success.
        if (code && CodeOfName(*code) != Code::Ok) {
            return Status::Failure(CodeOfName(*code), message.value_or(""));
        }
    }
    return Status::Failure(CodeOfHttpStatus(httpStatus),
                           "the backend answered HTTP " + std::to_string(httpStatus));
}

std::string NodeBody(const Node& node) {
    return Json{{"exists", node.exists}, {"value", node.value}}.dump();
}

std::optional<Node> NodeOfBody(std::string_view body) {
    const Json answer = Json::parse(body, nullptr, false);
    if (!answer.is_object() || !answer.contains("exists") || !answer["exists"].is_boolean()) {
        return std::nullopt;
    }
    // A missing node needs no value, and one sent along is ignored.
    if (!answer["exists"].get<bool>()) {
        return Node::Missing();
    }
    const auto value = answer.find("value");
    // A node said to exist without a "value" key is unreadable, which differs from a key holding
    // JSON null: that is passed on as the value.
    return value == answer.end() ? std::nullopt : std::optional(Node::Holding(*value));
}

std::string AccountBody(const Credentials& account) {
    return Json{{"accountId", account.accountId}, {"secret", account.secret}}.dump();
}

std::optional<Credentials> AccountOfBody(std::string_view body) {
    const Json answer = Json::parse(body, nullptr, false);
    if (!answer.is_object()) {
        return std::nullopt;
    }
    auto id = TextAt(answer, "accountId");
    auto secret = TextAt(answer, "secret");
    // An empty id is refused because empty credentials stand for no account in
    // AccountOfAuthorization.
    if (!id || !secret || id->empty()) {
        return std::nullopt;
    }
    return Credentials{std::move(*id), std::move(*secret)};
}

std::string AppKeyBody(const AppKey& key) {
    return Json{{"email", key.email}, {"password", key.password}}.dump();
}

std::optional<AppKey> AppKeyOfBody(std::string_view body) {
    const Json request = Json::parse(body, nullptr, false);
    if (!request.is_object()) {
        return std::nullopt;
    }
    auto email = TextAt(request, "email");
    auto password = TextAt(request, "password");
    if (!email || !password) {
        return std::nullopt;
    }
    return AppKey{std::move(*email), std::move(*password)};
}

// dump() without an indent writes one line and escapes newlines inside texts, so the JSON fits a
// single data line. The blank line at the end is what makes the reader hand the event over.
std::string ChildEvent(const ChildAdded& child) {
    return "id: " + std::to_string(child.sequence) +
           "\nevent: child\ndata: " + Json{{"key", child.key}, {"value", child.value}}.dump() + "\n\n";
}

std::string FailureEvent(const Status& status) {
    return "event: failure\ndata: " + FailureBody(status) + "\n\n";
}

std::string KeepAliveComment() {
    // TakeLine skips a line starting with a colon, and the blank line after it finds no data, so
    // no event comes of it.
    return ": keep-alive\n\n";
}

// Takes one line without its newline and returns an event only on the blank line that ends it; the
// other lines add to event_ or are ignored.
std::optional<EventStreamReader::Event> EventStreamReader::TakeLine(std::string line) {
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    if (line.empty()) {
        // An event without a data line is dropped together with its type and id, so they cannot
        // leak into the next one.
        if (!hasData_) {
            event_ = {};
            return std::nullopt;
        }
        Event event = std::move(event_);
        if (event.type.empty()) {
            event.type = "message";
        }
        event_ = {};
        hasData_ = false;
        return event;
    }
    if (line.front() == ':') {
        return std::nullopt;
    }
    // A line without a colon is a field name with an empty value: substr with npos takes the whole
    // line.
    const std::size_t colon = line.find(':');
    const std::string field = line.substr(0, colon);
    std::string value = colon == std::string::npos ? std::string() : line.substr(colon + 1);
    // Only one space is the separator; in "data:  x" the second one stays in the value.
    if (!value.empty() && value.front() == ' ') {
        value.erase(0, 1);
    }
    if (field == "event") {
        event_.type = value;
    } else if (field == "id") {
        event_.id = value;
    } else if (field == "data") {
        // Repeated data lines are joined by newlines: "data: a" and "data: b" give "a\nb". The
        // flag, not the text, tells whether data came, since a data line may be empty.
        if (hasData_) {
            event_.data += '\n';
        }
        event_.data += value;
        hasData_ = true;
    }
    return std::nullopt;
}

std::optional<ChildAdded> EventStreamReader::ChildOf(const Event& event) {
    std::int64_t sequence = 0;
    // The sequence travels as the event id, so an event with an empty or non-numeric id is no
    // child.
    if (std::from_chars(event.id.data(), event.id.data() + event.id.size(), sequence).ec != std::errc()) {
        return std::nullopt;
    }
    const Json data = Json::parse(event.data, nullptr, false);
    if (!data.is_object()) {
        return std::nullopt;
    }
    auto key = TextAt(data, "key");
    const auto value = data.find("value");
    if (!key || value == data.end()) {
        return std::nullopt;
    }
    return ChildAdded{sequence, std::move(*key), *value};
}

Status EventStreamReader::FailureOf(const Event& event) {
    // The event carries no HTTP status of its own. Passing 503 makes StatusOfAnswer read the data
    // as a failure body and fall back to Unavailable when it holds no code.
    const Status status = StatusOfAnswer(503, event.data);
    return status.Ok() ? Status::Failure(Code::Unavailable, "the watch failed") : status;
}

} // namespace backend::wire
