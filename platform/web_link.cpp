/*
 * Accepts an address only if it has an http or https scheme, something that can start a host, and
 * printable ASCII free of quotes, brackets and similar characters. The host's form is not checked
 * further.
 */
#include "platform/web_link.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // tolower is undefined for negative char values, hence the casts.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

bool IsAddressCharacter(char c) {
    constexpr std::string_view unsafe = "\"<>\\^`{|}";
    // Bytes of 0x80 and up fail whether char is signed or not.
    return c > ' ' && c < 0x7f && unsafe.find(c) == std::string_view::npos;
}

} // namespace

bool IsWebLink(std::string_view address) {
    constexpr std::array<std::string_view, 2> schemes{"http://", "https://"};
    const auto scheme = std::find_if(schemes.begin(), schemes.end(), [address](std::string_view prefix) {
        return StartsWithIgnoringCase(address, prefix);
    });
    if (scheme == schemes.end()) {
        return false;
    }
    const std::string_view rest = address.substr(scheme->size());
    const bool hasHost =
        !rest.empty() && std::string_view("/?#@:").find(rest.front()) == std::string_view::npos;
    return hasHost && std::all_of(rest.begin(), rest.end(), IsAddressCharacter);
}

} // namespace platform
