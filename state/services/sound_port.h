#pragma once

#include <string>

class MusicMaster;

namespace services {

// The sound effects the rules and the driver play.
class SoundPort {
public:
    virtual ~SoundPort() = default;
    // The named UI sound (a clip of the UI sound folder) at a volume.
    virtual void PlayMenuSe(const std::string& name, float volume) = 0;
    // A loaded sound effect, once, at its own volume.
    virtual void PlayOneShot(const MusicMaster& effect) = 0;
};

// Silence.
class NullSounds final : public SoundPort {
public:
    void PlayMenuSe(const std::string&, float) override {}
    void PlayOneShot(const MusicMaster&) override {}
};

} // namespace services
