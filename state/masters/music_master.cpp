/*
 * Turns a sound asset's clip address into a playable clip through the run's clip library, on
 * demand in AudioClip or ahead of time in PrepareClip, which fills the library but not the
 * master's own cache.
 */
#include "state/masters/music_master.h"

#include "engine/assets.h"
#include "engine/audio/clip_library.h"

engine::audio::ClipPtr MusicMaster::AudioClip() const {
    if (!clipLoaded_ && clip.RuntimeKeyIsValid() && engine::HasAssets()) {
        // Set before the fetch, so a null result is kept too and the library is asked once per
        // master.
        clipLoaded_ = true;
        audioClip_ = engine::audio::GetClipLibrary().Get(engine::GetAssets(), clip.address);
    }
    return audioClip_;
}

engine::Task<> MusicMaster::PrepareClip(std::shared_ptr<const MusicMaster> master) {
    if (master == nullptr || master->clipLoaded_ || !master->clip.RuntimeKeyIsValid() ||
        !engine::HasAssets()) {
        co_return;
    }
    co_await engine::audio::GetClipLibrary().Prepare(engine::GetAssets(), master->clip.address);
}

void MusicMaster::ReadFields(engine::JsonFields& fields) {
    fields.Field("clip", clip).Field("volume", volume);
}
