#pragma once

#include "engine/audio/audio_clip.h"

#include <filesystem>
#include <string>

namespace engine::audio {

// Decodes a recorded sound: WAV (PCM of 8, 16, 24 or 32 bits, or 32-bit float) or Ogg Vorbis, mono
// or stereo, by the file's extension. Null, with the reason in error, for anything else.
ClipPtr DecodeSoundFile(const std::string& address, const std::filesystem::path& file, std::string& error);

} // namespace engine::audio
