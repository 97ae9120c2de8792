/*
 * Plays a list of sprite addresses as a timed flip-book on a UI area. The public call copies the
 * master's data, the clip and the final volume into a Run, and a coroutine then plays the sound,
 * creates an image object and swaps its sprite until the duration is used up. The clip is cached
 * in the master after its first load attempt, while progress is turned into a frame by a static
 * helper.
 */
#include "presentation/sprites/animation_master.h"

#include "engine/assets.h"
#include "engine/audio/clip_library.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "presentation/sound/sound_manager.h"
#include "presentation/sprites/ui_area.h"
#include "presentation/ui/ui.h"
#include "state/config/game_settings.h"

#include <algorithm>
#include <cmath>

namespace {

struct Run {
    std::vector<std::string> frames;
    float duration = 0;
    std::optional<engine::Color> color;
    bool lastDestroy = true;
    engine::audio::ClipPtr clip;
    float volume = 0;
};

engine::Routine Play(engine::Ref<engine::GameObject> area, Run run) {
    // The sound comes before the frame and area checks, so a run with no frames is still heard.
    if (run.clip != nullptr) {
        SoundManager::GetInstance().PlayOneShot(run.clip, run.volume);
    }
    const std::vector<std::string>& frames = run.frames;
    if (frames.empty() || area.Gone()) {
        co_return;
    }
    engine::World& world = area->GetWorld();
    engine::GameObject& made = presentation::CreateAreaChild(*area, AnimationMaster::ObjectName);
    auto& image = made.AddComponent<engine::ui::Image>();
    image.preserveAspect = true;
    // With no colour given, the image keeps its own default.
    if (run.color) {
        image.color = *run.color;
    }
    const engine::Ref<engine::GameObject> shown(made);
    const engine::Ref<engine::ui::Image> picture(image);
    const int count = static_cast<int>(frames.size());
    UI::Animation stepper(run.duration);
    while (stepper.IsNext(world.DeltaTime())) {
        // The run ends with its area, which takes the object made under it along.
        if (area.Gone() || picture.Gone()) {
            co_return;
        }
        picture->sprite =
            frames[static_cast<std::size_t>(AnimationMaster::FrameIndex(stepper.timeStep, count))];
        co_await engine::NextFrame{};
    }
    if (run.lastDestroy && !shown.Gone()) {
        shown->GetWorld().Destroy(*shown);
    }
}

} // namespace

std::string AnimationMaster::FirstSprite() const {
    return sprites.empty() ? std::string() : sprites.front();
}

void AnimationMaster::TimeProc() {
    // Ten sprites give a totalTime of 0.8 seconds and a waitTime of 0.56.
    totalTime = static_cast<float>(sprites.size()) * SecondsPerFrame;
    waitTime = totalTime * 0.7f;
}

int AnimationMaster::FrameIndex(float timeStep, int frameCount) {
    // An early return is needed here, since the clamp below would get an upper bound of -1 for
    // zero frames.
    if (frameCount <= 0) {
        return 0;
    }
    // With 4 frames, progress 0.5 gives index 2, while 1.0 gives 4 and is clamped to 3. Negative
    // progress gives 0.
    const float index = std::floor(timeStep * static_cast<float>(frameCount));
    return std::clamp(static_cast<int>(std::max(index, 0.0f)), 0, frameCount - 1);
}

engine::audio::ClipPtr AnimationMaster::AudioClip() const {
    if (!clipLoaded_ && audioClip.RuntimeKeyIsValid() && engine::HasAssets()) {
        // Set before the read, so a failed read is not repeated. While assets are absent the flag
        // stays false and a later call tries again.
        clipLoaded_ = true;
        clip_ = engine::audio::GetClipLibrary().Get(engine::GetAssets(), audioClip.address);
    }
    return clip_;
}

engine::Routine AnimationMaster::Animation(engine::GameObject& renderAreaObject, float animationTimeSpeed,
                                           std::optional<engine::Color> color, bool lastDestroy) const {
    // The braces fill Run by position, so the values must follow its field order. The speed
    // argument multiplies the duration: 2 makes the run twice as long, not twice as fast.
    return Play(renderAreaObject, {sprites, totalTime * animationTimeSpeed, color, lastDestroy, AudioClip(),
                                   GameSettings::EffectSoundVolume() * audioVolume});
}

void AnimationMaster::ReadFields(engine::JsonFields& fields) {
    fields.Field("totalTime", totalTime)
        .Field("waitTime", waitTime)
        .Field("sprites", sprites)
        .Field("audioClip", audioClip)
        .Field("audioVolume", audioVolume);
}
