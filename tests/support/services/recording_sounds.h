#pragma once

#include "state/masters/music_master.h"
#include "state/services/services.h"

#include <string>
#include <vector>

namespace support {

// Keeps the UI sounds and the one-shot effects played, in order.
class RecordingSounds final : public services::SoundPort {
public:
    struct MenuSe {
        std::string name;
        float volume;
    };

    ~RecordingSounds() override { services::Services::Uninstall(*this); }

    void PlayMenuSe(const std::string& name, float volume) override { menu.push_back({name, volume}); }
    void PlayOneShot(const MusicMaster& effect) override { oneShots.push_back(effect.name); }

    // The names of the UI sounds, in order.
    std::vector<std::string> MenuNames() const {
        std::vector<std::string> names;
        for (const MenuSe& sound : menu) {
            names.push_back(sound.name);
        }
        return names;
    }

    std::vector<MenuSe> menu;
    std::vector<std::string> oneShots;
};

} // namespace support
