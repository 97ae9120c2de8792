/*
 * Forwards the sound port's requests to the sound manager, taking an effect's clip and volume from
 * its MusicMaster.
 */
#include "presentation/sound/sound_effects.h"

#include "presentation/sound/sound_manager.h"
#include "state/masters/music_master.h"

namespace presentation {

void SoundEffects::PlayMenuSe(const std::string& name, float volume) {
    SoundManager::GetInstance().PlayMenuSe(name, volume);
}

void SoundEffects::PlayOneShot(const MusicMaster& effect) {
    SoundManager::GetInstance().PlayOneShot(effect.AudioClip(), effect.volume);
}

} // namespace presentation
