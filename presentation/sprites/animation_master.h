#pragma once

#include "engine/asset_reference.h"
#include "engine/audio/audio_clip.h"
#include "engine/color.h"
#include "engine/json_fields.h"
#include "engine/routine.h"
#include "state/masters/i_resource_master.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

// A frame animation with an optional sound, played on a UI area (the chest draw's card reveal).
class AnimationMaster : public IResourceMaster {
public:
    static constexpr std::string_view ClassName = "AnimationMaster";
    // The seconds each frame shows for, as the authoring aid times it.
    static constexpr float SecondsPerFrame = 0.08f;
    static constexpr const char* ObjectName = "Animation";

    float totalTime = 1;
    // Nothing reads it.
    float waitTime = 0.5f;
    // The frames' sprite addresses, in order.
    std::vector<std::string> sprites;
    // The sound's address; none plays nothing.
    engine::AssetReference audioClip;
    float audioVolume = 0.7f;

    float TotalTime() const { return totalTime; }
    float WaitTime() const { return waitTime; }
    // Empty when there are no frames.
    std::string FirstSprite() const;
    // The authoring aid: the run's length from its frame count.
    void TimeProc();

    // One run on the area: the sound, then the frames on an "Animation" object made under it over
    // totalTime × animationTimeSpeed seconds; the object goes at the end unless lastDestroy is false,
    // when the last frame shown stays. The run copies what it shows, so it outlives the master.
    engine::Routine Animation(engine::GameObject& renderAreaObject, float animationTimeSpeed = 1,
                              std::optional<engine::Color> color = std::nullopt,
                              bool lastDestroy = true) const;
    engine::Routine Animation(engine::GameObject& renderAreaObject, bool lastDestroy) const {
        return Animation(renderAreaObject, 1, std::nullopt, lastDestroy);
    }

    // The frame shown at that progress (0 to 1) of n frames; the last one from the end on.
    static int FrameIndex(float timeStep, int frameCount);

    // The clip, read at the first ask; null when none is set or it cannot be read.
    engine::audio::ClipPtr AudioClip() const;

    void ReadFields(engine::JsonFields& fields) override;

private:
    mutable engine::audio::ClipPtr clip_;
    mutable bool clipLoaded_ = false;
};
