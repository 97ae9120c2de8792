#pragma once

#include "engine/world.h"
#include "state/masters/music_master.h"
#include "state/services/services.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace support {

// Keeps the UI sounds (with the frame of the world they played on, when given one) and the one-shot
// effects (their clip's address and volume) played, in order.
class RecordingSounds final : public services::SoundPort {
public:
    struct MenuSe {
        std::string name;
        float volume;
        std::uint64_t frame;
    };

    RecordingSounds() = default;
    explicit RecordingSounds(const engine::World& world) : world_(&world) {}

    ~RecordingSounds() override { services::Services::Uninstall(*this); }

    void PlayMenuSe(const std::string& name, float volume) override {
        menu.push_back({name, volume, world_ != nullptr ? world_->FrameCount() : 0});
    }
    void PlayOneShot(const MusicMaster& effect) override {
        oneShots.emplace_back(effect.clip.address, effect.volume);
    }

    // The names of the UI sounds, in order.
    std::vector<std::string> MenuNames() const {
        std::vector<std::string> names;
        for (const MenuSe& sound : menu) {
            names.push_back(sound.name);
        }
        return names;
    }

    std::vector<MenuSe> menu;
    std::vector<std::pair<std::string, float>> oneShots;

private:
    const engine::World* world_ = nullptr;
};

} // namespace support
