/*
 * Loads a sound by address, plays it and then releases its assets, in that order; the shared
 * pointer keeps the sound alive until the routine ends.
 */
#include "battle/context/one_shot_sound.h"

#include "state/masters/music_master.h"
#include "state/masters/resource_master.h"
#include "state/services/services.h"

namespace battle {

engine::Task<> PlayOneShot(std::string address) {
    if (address.empty()) {
        co_return;
    }
    std::shared_ptr<MusicMaster> sound = co_await ResourceMaster::Create<MusicMaster>(std::move(address));
    if (sound != nullptr) {
        services::Services::Sounds().PlayOneShot(*sound);
        sound->DestroyAddressableAssets();
    }
}

} // namespace battle
