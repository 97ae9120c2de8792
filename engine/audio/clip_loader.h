#pragma once

#include "engine/assets.h"
#include "engine/audio/audio_clip.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::audio {

// What the clip at an address is made from: a WAV or Ogg file there, else the sound document there.
// Finding it reads the catalogue (main thread); making the clip from it may run on any thread.
struct ClipSource {
    std::string address;
    std::optional<std::filesystem::path> file;
    AssetDocument document;
};

// Nothing, with the reason in errors, when the address holds neither.
std::optional<ClipSource> FindClipSource(AssetSystem& assets, const std::string& address,
                                         std::vector<std::string>& errors);
// The file decoded or the document rendered (see SynthesizeClip); null with the reasons in errors.
ClipPtr MakeClip(const ClipSource& source, std::vector<std::string>& errors);

// The clip at an address, found and made at once. Null, with the reasons in errors, when the
// address holds no readable sound.
ClipPtr LoadClip(AssetSystem& assets, const std::string& address, std::vector<std::string>& errors);
// The same, with the reasons logged.
ClipPtr LoadClip(AssetSystem& assets, const std::string& address);
// Logs each reason a sound could not be made.
void LogClipErrors(const std::vector<std::string>& errors);

} // namespace engine::audio
