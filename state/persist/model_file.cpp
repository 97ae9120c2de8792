/*
 * Converts a ModelFile to its byte layout and back. The hash and cipher bytes are only carried
 * along here, neither checked nor decrypted. Encode appends the parts in the order in which Decode
 * takes them, so a change to one needs the same change in the other. Decode reads through a
 * Cursor, whose bounds check turns a short file into a Malformed error. The bytes do not record
 * whether they are encrypted, so the caller must pass the setting the file was written with.
 */
#include "state/persist/model_file.h"

#include <algorithm>

namespace Storage {
namespace {

using Kind = ModelFile::Error::Kind;

// Reads forward through bytes it does not own, so they must outlive it. Take alone advances
// offset_, and only after its check, so Remaining cannot wrap below zero.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Remaining() const { return bytes_.size() - offset_; }

    std::span<const std::uint8_t> Take(std::size_t count, const char* what) {
        if (count > Remaining()) {
            throw ModelFile::Error(Kind::Malformed, std::string("file truncated in the ") + what);
        }
        const auto taken = bytes_.subspan(offset_, count);
        offset_ += count;
        return taken;
    }

    // Built byte by byte, low byte first, so the host's byte order does not matter: 2C 01 00 00
    // gives 0x2C + 0x100 = 300.
    std::int32_t Int32(const char* what) {
        const auto raw = Take(4, what);
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value |= static_cast<std::uint32_t>(raw[i]) << (8 * i);
        }
        return static_cast<std::int32_t>(value);
    }

    // A 7-bit-encoded unsigned length: low groups first, the high bit marks that another byte follows.
    std::size_t SevenBitLength() {
        std::uint32_t value = 0;
        // At most five groups are read, at shifts 0 to 28; a fifth byte with its high bit still
        // set is refused. AC 02 gives 0x2C + (2 << 7) = 300.
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t byte = Take(1, "magic length")[0];
            value |= static_cast<std::uint32_t>(byte & 0x7f) << shift;
            if ((byte & 0x80) == 0) {
                return value;
            }
        }
        throw ModelFile::Error(Kind::Malformed, "magic length is not a valid 7-bit-encoded integer");
    }

    template <std::size_t N> void Copy(std::array<std::uint8_t, N>& target, const char* what) {
        const auto raw = Take(N, what);
        std::copy(raw.begin(), raw.end(), target.begin());
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

void AppendInt32(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
}

void AppendSevenBitLength(std::vector<std::uint8_t>& out, std::size_t value) {
    // The cast keeps the low eight bits, with the high bit set as the continuation mark: 300 gives
    // AC, then 300 >> 7 = 2 ends the loop and is written as 02. Zero still takes one byte.
    while (value >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
}

} // namespace

std::size_t ModelFile::CipherLength(std::int32_t payloadLength) {
    // The padding adds 1 to 16 bytes, a whole block when the length is already a multiple of 16:
    // 15 gives 16, 16 gives 32.
    return (static_cast<std::size_t>(payloadLength) / 16 + 1) * 16;
}

std::vector<std::uint8_t> ModelFile::Encode() const {
    std::vector<std::uint8_t> out;
    out.reserve(5 + magic.size() + 8 + HASH_SIZE + SALT_SIZE + IV_SIZE + body.size());
    AppendSevenBitLength(out, magic.size());
    out.insert(out.end(), magic.begin(), magic.end());
    AppendInt32(out, version);
    // Written as the caller set it, without comparison to body; if the two disagree, Decode
    // refuses the file.
    AppendInt32(out, payloadLength);
    out.insert(out.end(), hash.begin(), hash.end());
    if (encrypted) {
        out.insert(out.end(), salt.begin(), salt.end());
        out.insert(out.end(), iv.begin(), iv.end());
    }
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

ModelFile ModelFile::Decode(std::span<const std::uint8_t> bytes, bool encrypted,
                            std::string_view expectedMagic) {
    Cursor cursor(bytes);
    ModelFile file;
    file.encrypted = encrypted;
    const std::size_t magicLength = cursor.SevenBitLength();
    if (magicLength > cursor.Remaining()) {
        throw Error(Kind::Malformed, "magic length " + std::to_string(magicLength) + " exceeds the file");
    }
    const auto magicBytes = cursor.Take(magicLength, "magic");
    file.magic.assign(magicBytes.begin(), magicBytes.end());
    if (file.magic != expectedMagic) {
        throw Error(Kind::ChangedMagic, "magic \"" + file.magic + "\"");
    }
    file.version = cursor.Int32("version");
    file.payloadLength = cursor.Int32("payload length");
    cursor.Copy(file.hash, "hash");
    // Must come before the conversion to std::size_t, which would turn -1 into a huge length.
    if (file.payloadLength < 0) {
        throw Error(Kind::Malformed, "negative payload length " + std::to_string(file.payloadLength));
    }
    std::size_t bodyLength = static_cast<std::size_t>(file.payloadLength);
    if (encrypted) {
        cursor.Copy(file.salt, "salt");
        cursor.Copy(file.iv, "initialisation vector");
        bodyLength = CipherLength(file.payloadLength);
    }
    // An exact match is required, so surplus bytes are refused as well as missing ones: an
    // encrypted payload length of 20 needs exactly 32 bytes here.
    if (cursor.Remaining() != bodyLength) {
        throw Error(Kind::Malformed, (encrypted ? "ciphertext of " : "payload of ") +
                                         std::to_string(cursor.Remaining()) + " bytes where payload length " +
                                         std::to_string(file.payloadLength) + " needs " +
                                         std::to_string(bodyLength));
    }
    const auto body = cursor.Take(bodyLength, "body");
    file.body.assign(body.begin(), body.end());
    return file;
}

} // namespace Storage
