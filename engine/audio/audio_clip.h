#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

// A sound in memory: interleaved float samples in [-1, 1], one or two channels. Immutable once
// made, so sources and back ends share it.
class AudioClip {
public:
    // address: where the clip was loaded from; its name is the address's last part ("Tap" for
    // "Sounds/SE/Tap"). samples.size() must be a multiple of channels (1 or 2).
    AudioClip(std::string address, int sampleRate, int channels, std::vector<float> samples);

    const std::string& Address() const { return address_; }
    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    const std::vector<float>& Samples() const { return samples_; }
    std::size_t Frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    // Seconds.
    double Length() const;

private:
    std::string address_;
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<float> samples_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

// The same sound: one clip, or two loads of one address.
bool SameClip(const ClipPtr& a, const ClipPtr& b);

} // namespace engine::audio
