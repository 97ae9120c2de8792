/*
 * Checks and names a clip when it is built, and compares clips by identity or address.
 */
#include "engine/audio/audio_clip.h"

#include <stdexcept>
#include <utility>

namespace engine::audio {

AudioClip::AudioClip(std::string address, int sampleRate, int channels, std::vector<float> samples)
    : address_(std::move(address)), sampleRate_(sampleRate), channels_(channels),
      samples_(std::move(samples)) {
    // The channel test comes before the modulo, which therefore never divides by zero.
    if (sampleRate_ <= 0 || (channels_ != 1 && channels_ != 2) || samples_.size() % channels_ != 0) {
        throw std::invalid_argument(
            "an audio clip needs a positive rate and whole frames of 1 or 2 channels");
    }
    const auto slash = address_.rfind('/');
    name_ = slash == std::string::npos ? address_ : address_.substr(slash + 1);
}

double AudioClip::Length() const {
    // Frames, not samples: 88200 stereo samples at 44100 Hz are 44100 frames, one second.
    return static_cast<double>(Frames()) / sampleRate_;
}

bool SameClip(const ClipPtr& a, const ClipPtr& b) {
    if (a == b) {
        return true;
    }
    // Clips without an address match only themselves.
    return a != nullptr && b != nullptr && !a->Address().empty() && a->Address() == b->Address();
}

} // namespace engine::audio
