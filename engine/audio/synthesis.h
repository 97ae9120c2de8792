#pragma once

#include "engine/audio/audio_clip.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine::audio {

// The rate every synthesised clip is rendered at.
inline constexpr int SynthesisRate = 44100;

// Renders an authored sound document into a clip: {"type": "sound"} is a sound effect made of
// tone layers (mono), {"type": "score"} a loop of notes played by instruments (stereo; notes that
// ring past the loop's end go on at its start, so the loop has no seam). Null, with each fault
// in errors (prefixed with address), for a document that describes no sound.
ClipPtr SynthesizeClip(const std::string& address, const nlohmann::json& document,
                       std::vector<std::string>& errors);

} // namespace engine::audio
