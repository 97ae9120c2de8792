/*
 * Turns status codes into names and back through one table, so a name written by CodeName reads
 * back as the same code with CodeOfName, and builds the log text of a Status on top.
 */
#include "backend/api/status.h"

#include <array>
#include <utility>

namespace backend {
namespace {

// A new Code needs its row here and a higher count; without a row it would be named Unavailable
// and come back as that.
constexpr std::array<std::pair<Code, std::string_view>, 11> CodeNames{{
    {Code::Ok, "Ok"},
    {Code::Invalid, "Invalid"},
    {Code::Refused, "Refused"},
    {Code::Unauthenticated, "Unauthenticated"},
    {Code::UnknownAccount, "UnknownAccount"},
    {Code::Conflict, "Conflict"},
    {Code::TooSoon, "TooSoon"},
    {Code::TooLarge, "TooLarge"},
    {Code::NotFound, "NotFound"},
    {Code::Unavailable, "Unavailable"},
    {Code::Timeout, "Timeout"},
}};

} // namespace

std::string_view CodeName(Code code) {
    for (const auto& [known, name] : CodeNames) {
        if (known == code) {
            return name;
        }
    }
    return "Unavailable";
}

Code CodeOfName(std::string_view name) {
    for (const auto& [code, known] : CodeNames) {
        if (known == name) {
            return code;
        }
    }
    return Code::Unavailable;
}

std::string Status::Describe() const {
    std::string text(CodeName(code));
    if (!message.empty()) {
        text += ": " + message;
    }
    return text;
}

} // namespace backend
