/*
 * Draws bytes from OpenSSL's generator and formats sixteen of them as a GUID; a failed draw
 * throws, so no partly filled buffer reaches a caller.
 */
#include "platform/secure_random.h"

#include <limits>
#include <openssl/rand.h>

namespace platform {

std::vector<std::uint8_t> SecureRandomBytes(std::size_t count) {
    // RAND_bytes takes its length as an int, so a larger count would be cut by the cast below.
    if (count > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw SecureRandomError("too many random bytes requested");
    }
    std::vector<std::uint8_t> bytes(count);
    if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw SecureRandomError("the secure random source failed");
    }
    return bytes;
}

std::string NewGuid() {
    std::vector<std::uint8_t> bytes = SecureRandomBytes(16);
    // The low four bits stay random: 0xff becomes 0x4f.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80); // RFC 4122 variant
    constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before these bytes group the 32 digits as 8-4-4-4-12.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text.push_back('-');
        }
        text.push_back(Hex[bytes[i] >> 4]);
        text.push_back(Hex[bytes[i] & 0x0f]);
    }
    return text;
}

} // namespace platform
