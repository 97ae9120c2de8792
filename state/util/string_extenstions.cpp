/*
 * Fills numbered placeholders and shortens texts, working directly on the bytes of a UTF-8 string.
 */
#include "state/util/string_extenstions.h"

#include "state/util/tuple_enumerable.h"

#include <stdexcept>

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so an argument that itself contains the
    // placeholder is not expanded again and the loop ends.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string StringExtenstions::ReplaceArg(std::string message,
                                          const std::vector<std::optional<std::string>>& args) {
    for (const auto& [i, arg] : TupleEnumerable::Enumerated(args)) {
        if (arg) {
            ReplaceAll(message, "%" + std::to_string(i + 1), *arg);
        }
    }
    return message;
}

std::string StringExtenstions::Prefix(const std::string& message, int index) {
    if (index < 0) {
        throw std::out_of_range("Prefix: negative length " + std::to_string(index));
    }
    // Cut before the (index + 1)-th code point, so a character is never split.
    std::size_t end = 0;
    for (int count = 0; end < message.size(); ++end) {
        // Only a byte that starts a character is counted. For "éa" and index 1, the second byte of
        // "é" is passed over and the cut falls before "a", at byte 2.
        if (!IsContinuationByte(message[end]) && count++ == index) {
            break;
        }
    }
    return message.substr(0, end);
}
