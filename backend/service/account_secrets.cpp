/*
 * Creates account credentials, hashes secrets for storage and compares texts, turning raw bytes
 * into lowercase hex text.
 */
#include "backend/service/account_secrets.h"

#include "platform/crypto.h"
#include "platform/secure_random.h"

#include <span>

namespace backend::account_secrets {
namespace {

std::string Hex(std::span<const std::uint8_t> bytes) {
    constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        // High half first, so the byte 0x3f becomes "3f".
        text.push_back(Digits[byte >> 4]);
        text.push_back(Digits[byte & 0x0f]);
    }
    return text;
}

// The span borrows the text's memory, so it must not outlive the text.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

Credentials NewAccount() {
    return {Hex(platform::SecureRandomBytes(16)), Hex(platform::SecureRandomBytes(32))};
}

// Hashes the characters as given: for a new account that is the hex text, not the random bytes
// behind it.
std::string Hash(std::string_view secret) {
    return Hex(platform::Sha256(Bytes(secret)));
}

bool Matches(std::string_view a, std::string_view b) {
    return platform::ConstantTimeEqual(Bytes(a), Bytes(b));
}

} // namespace backend::account_secrets
