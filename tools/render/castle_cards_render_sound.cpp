// castle-cards-render-sound ADDRESS OUT.wav [CONTENT_DIR]: writes the sound at an address of the pack
// (the shipped content/ by default) as a 16-bit WAV file, to listen to it or measure it.

#include "engine/assets.h"
#include "engine/audio/clip_loader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// Writes the lowest byte first, as WAV requires, whatever the byte order of the machine: 16 in 4
// bytes becomes 10 00 00 00 in hex.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

bool WriteWave(const engine::audio::AudioClip& clip, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(clip.Samples().size() * 2);
    const auto channels = static_cast<std::uint32_t>(clip.Channels());
    const auto rate = static_cast<std::uint32_t>(clip.SampleRate());
    out << "RIFF";
    // The RIFF size leaves out its own 8-byte chunk header, so it is the other 36 bytes of the
    // 44-byte header plus the samples.
    Put(out, 36 + dataBytes, 4);
    out << "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);
    Put(out, channels, 2);
    Put(out, rate, 4);
    // Bytes per second, then bytes per frame: 44100 Hz in stereo gives 176400 and 4.
    Put(out, rate * channels * 2, 4);
    Put(out, channels * 2, 2);
    Put(out, 16, 2);
    out << "data";
    Put(out, dataBytes, 4);
    for (const float sample : clip.Samples()) {
        // Clamping before scaling keeps the result within 16 bits: 1.0 and anything louder becomes
        // 32767, -1.0 becomes -32767.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        Put(out, static_cast<std::uint16_t>(value), 2);
    }
    // A failed open or write stays recorded on the stream, so one test at the end is enough for
    // all the writes above.
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    // Wrong usage exits with 2; a sound that can't be loaded or written exits with 1.
    if (argc < 3 || argc > 4) {
        std::cerr << "usage: castle-cards-render-sound ADDRESS OUT.wav [CONTENT_DIR]\n";
        return 2;
    }
    engine::AssetSystem assets(argc == 4 ? argv[3] : CASTLE_CARDS_CONTENT_DIR);
    std::vector<std::string> errors;
    const auto clip = engine::audio::LoadClip(assets, argv[1], errors);
    if (clip == nullptr) {
        for (const auto& error : errors) {
            std::cerr << error << '\n';
        }
        return 1;
    }
    if (!WriteWave(*clip, argv[2])) {
        std::cerr << "cannot write " << argv[2] << '\n';
        return 1;
    }
    std::cout << clip->Address() << ": " << clip->Length() << " s, " << clip->Channels() << " channel(s)\n";
    return 0;
}
