/*
 * Writes small sound files and records into a temporary content folder, then loads them by address
 * and checks the samples, the frame count or the error text. Each test keeps one order: make the
 * folder, write the files, rebuild the content, and only then load. A failed load gives a null
 * clip and puts its reason in the caller's error list, so the tests look at both.
 */
#include "engine/audio/clip_loader.h"
#include "tests/support/temp_content_folder.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A 16-bit PCM WAV file; dataBytes other than the samples' size makes a damaged header.
void WriteWave(const std::filesystem::path& file, int rate, int channels,
               const std::vector<std::int16_t>& samples, std::uint32_t dataBytes) {
    std::ofstream out(file, std::ios::binary);
    // Writes the low bytes of the value, lowest first, as WAV fields need: 44100 (0xAC44) in 4
    // bytes comes out as 44 AC 00 00.
    auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
    };
    out << "RIFF";
    // The RIFF size counts what follows it: 36 header bytes plus the data, so 8 data bytes give
    // 44.
    put(36 + dataBytes, 4);
    out << "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * channels * 2), 4);
    put(static_cast<std::uint32_t>(channels * 2), 2);
    put(16, 2);
    out << "data";
    put(dataBytes, 4);
    for (const std::int16_t sample : samples) {
        // The cast keeps the two's complement bits: -16384 becomes 0xC000, written as 00 C0.
        put(static_cast<std::uint16_t>(sample), 2);
    }
}

class ClipLoaderTest : public ::testing::Test {
protected:
    std::filesystem::path MediaPath(const std::string& address) { return content_.Root() / address; }
    // Makes the address's parent folder, because an ofstream does not create missing folders.
    void Prepare(const std::string& address) {
        std::filesystem::create_directories(MediaPath(address).parent_path());
    }

    support::TempContentFolder content_;
};

TEST_F(ClipLoaderTest, AWaveFileAtTheAddressIsReadInPlaceOfTheSoundDocument) {
    content_.WriteRecord("Sounds/SE/Tap", {{"type", "sound"}, {"layers", {{{"duration", 1.0}}}}});
    Prepare("Sounds/SE/Tap");
    // 4 samples of 2 bytes are 8 data bytes; over 2 channels they make 2 frames. Samples are
    // scaled by 32768, so 16384 reads as 0.5.
    WriteWave(MediaPath("Sounds/SE/Tap.wav"), 22050, 2, {16384, -16384, 32767, 0}, 8);
    content_.Rebuild();

    std::vector<std::string> errors;
    const auto clip = engine::audio::LoadClip(content_.Assets(), "Sounds/SE/Tap", errors);
    ASSERT_NE(clip, nullptr) << errors.front();
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frames(), 2u);
    EXPECT_EQ(clip->Samples(), (std::vector<float>{0.5f, -0.5f, 32767 / 32768.0f, 0}));
}

TEST_F(ClipLoaderTest, AWaveCutShortKeepsTheWholeFramesThatArrived) {
    Prepare("Sounds/SE/Cut");
    // The header promises 1,000,000 bytes but 6 follow, which is 3 mono frames.
    WriteWave(MediaPath("Sounds/SE/Cut.wav"), 44100, 1, {100, 200, 300}, 1'000'000);
    content_.Rebuild();
    std::vector<std::string> errors;
    const auto clip = engine::audio::LoadClip(content_.Assets(), "Sounds/SE/Cut", errors);
    ASSERT_NE(clip, nullptr) << errors.front();
    EXPECT_EQ(clip->Frames(), 3u);
}

TEST_F(ClipLoaderTest, AnAddressWithoutAReadableSoundGivesNoClipAndSaysWhy) {
    Prepare("Sounds/SE/Junk");
    // The unnamed stream closes at the end of the statement, so the text is on disk before
    // Rebuild.
    std::ofstream(MediaPath("Sounds/SE/Junk.wav")) << "not a sound";
    std::ofstream(MediaPath("Sounds/SE/Fake.ogg")) << "OggS but not really";
    content_.WriteRecord("Sounds/SE/Plain", {{"volume", 1}});
    content_.Rebuild();
    const struct {
        const char* address;
        const char* reason;
    } cases[] = {
        {"Sounds/SE/Junk", "not a RIFF WAVE file"},
        {"Sounds/SE/Fake", "not an Ogg Vorbis file"},
        {"Sounds/SE/Plain", ".type: must be"},
        {"Sounds/SE/Nowhere", "no sound at this address"},
    };
    for (const auto& test : cases) {
        std::vector<std::string> errors;
        EXPECT_EQ(engine::audio::LoadClip(content_.Assets(), test.address, errors), nullptr) << test.address;
        // ASSERT rather than EXPECT: front() on an empty list would be undefined.
        ASSERT_FALSE(errors.empty()) << test.address;
        EXPECT_NE(errors.front().find(test.reason), std::string::npos) << errors.front();
    }
}

} // namespace
