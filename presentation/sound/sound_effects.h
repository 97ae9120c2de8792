#pragma once

#include "state/services/sound_port.h"

namespace presentation {

// The sounds the rules and the driver ask for, played by the sound manager.
class SoundEffects final : public services::SoundPort {
public:
    void PlayMenuSe(const std::string& name, float volume) override;
    void PlayOneShot(const MusicMaster& effect) override;
};

} // namespace presentation
