#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace platform {

// Any failure of a hash, key derivation or cipher call, including a ciphertext that does not decrypt.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Md5Digest = std::array<std::uint8_t, 16>;
using Sha256Digest = std::array<std::uint8_t, 32>;

constexpr std::size_t Aes256KeySize = 32;
constexpr std::size_t AesBlockSize = 16;

Md5Digest Md5(std::span<const std::uint8_t> data);
Sha256Digest Sha256(std::span<const std::uint8_t> data);
// Compares in a time that depends on the sizes only, so a secret is not guessed byte by byte.
bool ConstantTimeEqual(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);

// PBKDF2 with HMAC-SHA1 over the UTF-8 bytes of the pass phrase.
std::vector<std::uint8_t> Pbkdf2HmacSha1(std::string_view passPhrase, std::span<const std::uint8_t> salt,
                                         int iterations, std::size_t keyLength);

// AES-256-CBC with PKCS7 padding: the ciphertext is always (size / 16 + 1) * 16 bytes.
std::vector<std::uint8_t> Aes256CbcEncrypt(std::span<const std::uint8_t> key,
                                           std::span<const std::uint8_t> iv,
                                           std::span<const std::uint8_t> plain);
// Throws CryptoError when the key or vector has the wrong size, the length is not whole blocks or the
// padding is damaged.
std::vector<std::uint8_t> Aes256CbcDecrypt(std::span<const std::uint8_t> key,
                                           std::span<const std::uint8_t> iv,
                                           std::span<const std::uint8_t> cipher);

} // namespace platform
