/*
 * Decodes a sound file into interleaved float samples. DecodeSoundFile checks the size and picks
 * the decoder by extension: DecodeWave reads the whole file into memory and walks its chunks
 * itself, while DecodeVorbis pulls blocks from libvorbisfile. Both give a null clip and a reason
 * in error when they refuse a file.
 */
#include "engine/audio/sound_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>
#include <vorbis/vorbisfile.h>

namespace engine::audio {
namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;
// Larger files are not sounds of this game.
constexpr std::uintmax_t LargestFileBytes = 256u << 20;

// Reads a little-endian number of up to 4 bytes, starting from the last and highest one: 34 12
// (hex) becomes 0x1234. Nothing is checked here, so the caller must know that the bytes are there.
std::uint32_t Little(const std::vector<unsigned char>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

float SampleAt(const std::vector<unsigned char>& bytes, std::size_t at, int bits, bool isFloat) {
    if (isFloat) {
        float value = 0;
        // Copied rather than read through a float pointer, as a sample may start at any byte and
        // need not be aligned.
        std::memcpy(&value, &bytes[at], sizeof value);
        return value;
    }
    switch (bits) {
    case 8:
        // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -1, 128 becomes 0 and 255
        // about 0.992.
        return (static_cast<float>(bytes[at]) - 128.0f) / 128.0f;
    case 16:
        // The cast to a signed 16-bit type brings the sign back: 0x8000 is -32768 and becomes -1.
        return static_cast<float>(static_cast<std::int16_t>(Little(bytes, at, 2))) / 32768.0f;
    case 24: {
        // Moved up so that the sample's top bit lands on the sign bit; the shift back down then
        // spreads the sign. 0xFFFFFF becomes 0xFFFFFF00, which is -256, then -1.
        const auto raw = static_cast<std::int32_t>(Little(bytes, at, 3) << 8);
        return static_cast<float>(raw >> 8) / 8388608.0f;
    }
    default:
        return static_cast<float>(static_cast<std::int32_t>(Little(bytes, at, 4))) / 2147483648.0f;
    }
}

ClipPtr DecodeWave(const std::string& address, const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    // A file that could not be opened gives no bytes and ends here as well.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(&bytes[8], "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return nullptr;
    }
    std::optional<std::size_t> formatAt;
    std::size_t dataAt = 0;
    std::size_t dataSize = 0;
    // Each step needs a full 8-byte chunk header, which also keeps body within the file, so the
    // subtraction below cannot wrap. Every pass moves on by at least 8 bytes, so the walk ends
    // even on chunks of size 0.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::size_t body = at + 8;
        // A chunk cut short (a recording that was stopped) counts up to the file's end.
        const std::size_t size = std::min<std::size_t>(Little(bytes, at + 4, 4), bytes.size() - body);
        // 16 bytes cover the fields read below, the last being the bit depth at offset 14. A
        // shorter format chunk is passed over as if absent.
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && size >= 16) {
            formatAt = body;
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            dataAt = body;
            dataSize = size;
        }
        // Chunks start at even offsets: a body of 5 bytes is followed by one of padding, so the
        // next header is 14 bytes after this one.
        at = body + size + (size & 1);
    }
    // 0 can mean "no data chunk" because a real body starts at byte 20 or later.
    if (!formatAt || dataAt == 0) {
        error = "the file has no format or no data";
        return nullptr;
    }
    std::uint16_t format = static_cast<std::uint16_t>(Little(bytes, *formatAt, 2));
    const auto channels = static_cast<int>(Little(bytes, *formatAt + 2, 2));
    const auto rate = static_cast<int>(Little(bytes, *formatAt + 4, 4));
    const auto bits = static_cast<int>(Little(bytes, *formatAt + 14, 2));
    if (format == FormatExtensible && Little(bytes, *formatAt - 4, 4) >= 26) {
        format = static_cast<std::uint16_t>(Little(bytes, *formatAt + 24, 2));
    }
    const bool isFloat = format == FormatFloat && bits == 32;
    const bool isPcm = format == FormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    // Past this check a frame has at least one byte, so the division below has no zero divisor.
    if ((!isFloat && !isPcm) || (channels != 1 && channels != 2) || rate < 8000 || rate > 192000) {
        error = "only mono or stereo PCM (8, 16, 24, 32 bits) or 32-bit float at 8 to 192 kHz is read";
        return nullptr;
    }
    const std::size_t frameBytes = static_cast<std::size_t>(bits / 8 * channels);
    // Rounds down, dropping a frame cut short: 10 bytes of 16-bit stereo, at 4 bytes a frame, give
    // 2 frames and 4 samples.
    const std::size_t frames = dataSize / frameBytes;
    std::vector<float> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = SampleAt(bytes, dataAt + i * static_cast<std::size_t>(bits / 8), bits, isFloat);
    }
    return std::make_shared<AudioClip>(address, rate, channels, std::move(samples));
}

// Releases the decoder on each way out of DecodeVorbis. The open flag keeps ov_clear away from a
// file that ov_fopen refused.
struct VorbisFile {
    OggVorbis_File file{};
    bool open = false;
    ~VorbisFile() {
        if (open) {
            ov_clear(&file);
        }
    }
};

ClipPtr DecodeVorbis(const std::string& address, const std::filesystem::path& path, std::string& error) {
    VorbisFile vorbis;
    if (ov_fopen(path.c_str(), &vorbis.file) != 0) {
        error = "not an Ogg Vorbis file";
        return nullptr;
    }
    vorbis.open = true;
    const vorbis_info* info = ov_info(&vorbis.file, -1);
    if (info == nullptr || (info->channels != 1 && info->channels != 2)) {
        error = "only mono or stereo Ogg Vorbis is read";
        return nullptr;
    }
    std::vector<float> samples;
    int section = 0;
    for (;;) {
        float** channelData = nullptr;
        // Returns frames per channel, at most 4096 and often fewer; 0 is the end of the stream and
        // a negative number an error.
        const long frames = ov_read_float(&vorbis.file, &channelData, 4096, &section);
        if (frames == 0) {
            break;
        }
        if (frames < 0) {
            error = "the Ogg Vorbis stream is damaged";
            return nullptr;
        }
        // The library gives one array per channel, while a clip is built from interleaved samples:
        // left 0, right 0, left 1, right 1.
        for (long i = 0; i < frames; ++i) {
            for (int channel = 0; channel < info->channels; ++channel) {
                samples.push_back(channelData[channel][i]);
            }
        }
    }
    return std::make_shared<AudioClip>(address, static_cast<int>(info->rate), info->channels,
                                       std::move(samples));
}

} // namespace

ClipPtr DecodeSoundFile(const std::string& address, const std::filesystem::path& file, std::string& error) {
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(file, sizeError);
    // Checked before decoding, since a WAV is loaded whole. The error code comes first because the
    // size means nothing when the query failed.
    if (sizeError || size > LargestFileBytes) {
        error = sizeError ? sizeError.message() : "the file is too large for a sound";
        return nullptr;
    }
    // The comparison is exact, so ".WAV" in capitals is refused.
    const auto extension = file.extension();
    if (extension == ".wav") {
        return DecodeWave(address, file, error);
    }
    if (extension == ".ogg") {
        return DecodeVorbis(address, file, error);
    }
    error = "a sound file is .wav or .ogg";
    return nullptr;
}

} // namespace engine::audio
