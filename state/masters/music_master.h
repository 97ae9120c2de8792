#pragma once

#include "engine/asset_reference.h"
#include "engine/audio/audio_clip.h"
#include "engine/json_fields.h"
#include "engine/task.h"
#include "state/masters/i_resource_master.h"

#include <memory>
#include <string_view>

// An authored sound: a clip and the volume it plays at, used for music and one-shot effects.
class MusicMaster : public IResourceMaster {
public:
    static constexpr std::string_view ClassName = "MusicMaster";
    // The folder of the effect assets.
    static constexpr std::string_view SoundEffectReference = "Assets/Model/BGM/Effect/";

    // The clip's address.
    engine::AssetReference clip;
    float volume = 0.7f;

    // The clip itself, read (or rendered) at the first ask and kept with the master; null (logged
    // once) when no clip is set or its address holds no readable sound. The run's clip library
    // keeps it past the master, so a later load of the same sound finds it made.
    engine::audio::ClipPtr AudioClip() const;
    // Makes the master's clip ahead of its first ask, off the main thread when the game renders
    // there; the task ends once AudioClip() answers at once. It holds the master meanwhile.
    static engine::Task<> PrepareClip(std::shared_ptr<const MusicMaster> master);

    void ReadFields(engine::JsonFields& fields) override;

private:
    mutable engine::audio::ClipPtr audioClip_;
    mutable bool clipLoaded_ = false;
};
