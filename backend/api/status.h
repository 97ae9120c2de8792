#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace backend {

// How a backend call ended. Every failure is one of these, with a message for the log; none is
// thrown past the call.
enum class Code {
    Ok,
    // The path matches no known node, or the record breaks a rule of its kind.
    Invalid,
    // The caller may not read or write that node.
    Refused,
    // No signed-in account, or its secret does not match.
    Unauthenticated,
    // The account is not known to this backend (a new one is made at sign-in).
    UnknownAccount,
    // The node already holds a record that may be written once.
    Conflict,
    // A chat post sooner than the pace allows.
    TooSoon,
    // A file over the size cap.
    TooLarge,
    // A file that is not there.
    NotFound,
    // The backend could not be reached or failed on its side; nothing was changed.
    Unavailable,
    // The call ran out of time; it may or may not have taken effect.
    Timeout,
};

std::string_view CodeName(Code code);
// The code of a name CodeName gives; Unavailable for any other text (a peer of another version).
Code CodeOfName(std::string_view name);

struct Status {
    Code code = Code::Ok;
    std::string message;

    static Status Success() { return {}; }
    static Status Failure(Code code, std::string message) { return {code, std::move(message)}; }

    bool Ok() const { return code == Code::Ok; }
    // "Refused: the ranking entry of another player", for a log line.
    std::string Describe() const;
};

} // namespace backend
