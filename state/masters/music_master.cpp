#include "state/masters/music_master.h"

#include "engine/assets.h"
#include "engine/audio/clip_loader.h"

engine::audio::ClipPtr MusicMaster::AudioClip() const {
    if (!clipLoaded_ && clip.RuntimeKeyIsValid() && engine::HasAssets()) {
        clipLoaded_ = true;
        audioClip_ = engine::audio::LoadClip(engine::GetAssets(), clip.address);
    }
    return audioClip_;
}

void MusicMaster::ReadFields(engine::JsonFields& fields) {
    fields.Field("clip", clip).Field("volume", volume);
}
