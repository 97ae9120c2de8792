#pragma once

#include "engine/audio/audio_clip.h"

#include <string>
#include <vector>

namespace engine {
class AssetSystem;
}

namespace engine::audio {

// The clip at an address: a WAV or Ogg file there, else the sound document there rendered (see
// SynthesizeClip). Null, with the reasons in errors, when the address holds no readable sound.
ClipPtr LoadClip(AssetSystem& assets, const std::string& address, std::vector<std::string>& errors);
// The same, with the reasons logged.
ClipPtr LoadClip(AssetSystem& assets, const std::string& address);

} // namespace engine::audio
