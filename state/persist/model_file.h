#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Storage {

// The bytes of one model file:
//   7-bit-encoded magic length, magic (UTF-8), version (int32 LE), N = plain payload length (int32 LE),
//   MD5 of the plain payload (16), then either salt (32), vector (16) and the AES-256-CBC ciphertext of
//   (N / 16 + 1) * 16 bytes, or, unencrypted, the N payload bytes.
struct ModelFile {
    static constexpr std::size_t HASH_SIZE = 16;
    static constexpr std::size_t SALT_SIZE = 32;
    static constexpr std::size_t IV_SIZE = 16;

    class Error : public std::runtime_error {
    public:
        enum class Kind { ChangedMagic, Malformed };
        Error(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
        Kind GetKind() const { return kind_; }

    private:
        Kind kind_;
    };

    std::string magic;
    std::int32_t version = 0;
    std::int32_t payloadLength = 0;
    std::array<std::uint8_t, HASH_SIZE> hash{};
    bool encrypted = true;
    std::array<std::uint8_t, SALT_SIZE> salt{};
    std::array<std::uint8_t, IV_SIZE> iv{};
    // The ciphertext, or the plain payload of an unencrypted file.
    std::vector<std::uint8_t> body;

    static std::size_t CipherLength(std::int32_t payloadLength);

    std::vector<std::uint8_t> Encode() const;
    // Reads the layout, checking the magic first and bounding every length by the bytes that remain;
    // throws Error (ChangedMagic or Malformed).
    static ModelFile Decode(std::span<const std::uint8_t> bytes, bool encrypted,
                            std::string_view expectedMagic);
};

} // namespace Storage
