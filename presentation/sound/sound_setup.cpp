/*
 * Builds the game's sound object and connects UI sounds to it. Creation runs in a fixed order: an
 * inactive object, its mixer, the manager, the sources routed to the mixer's groups, and then
 * activation. The named UI clips arrive later through a task that fills the manager's list in one
 * assignment. A separate hook function puts two callbacks into the shared UI sound object.
 */
#include "presentation/sound/sound_setup.h"

#include "engine/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/task_when_all.h"
#include "engine/world.h"
#include "presentation/sound/audio_mixer_manager.h"
#include "presentation/sound/sound_manager.h"
#include "presentation/ui/ui_sounds.h"
#include "state/startup/player_status.h"

namespace presentation {
namespace {

constexpr int MusicSourceCount = 3;

// Hands over the group's address, not a copy, so callers pass a member of the mixer component that
// lives on the parent object.
engine::audio::AudioSource& AddSource(engine::World& world, engine::GameObject& parent, std::string name,
                                      const engine::audio::AudioMixerGroup& group) {
    auto& source = world.CreateObject(std::move(name), &parent).AddComponent<engine::audio::AudioSource>();
    source.SetOutputGroup(&group);
    return source;
}

// The named UI clips, rendered side by side (off the main thread when the game renders there) and
// handed to the manager together, in the names' order.
engine::Task<> LoadUiClips(SoundManager& manager) {
    // Without assets the manager keeps its clip list as it was and nothing is logged here.
    if (!engine::HasAssets()) {
        co_return;
    }
    std::vector<engine::Task<engine::audio::ClipPtr>> renders;
    for (const std::string_view name : PlayerStatus::SoundNames) {
        renders.push_back(engine::audio::GetClipLibrary().Prepare(
            engine::GetAssets(), std::string(PlayerStatus::SoundClipFolder) + std::string(name)));
    }
    std::vector<engine::audio::ClipPtr> clips;
    for (engine::audio::ClipPtr& clip : co_await engine::WhenAll(std::move(renders))) {
        // A null clip is dropped without leaving a gap, so list positions need not match
        // SoundNames: if the second of three names fails, the third clip sits at index 1.
        if (clip != nullptr) {
            clips.push_back(std::move(clip));
        }
    }
    manager.menuSeAudioClipList = std::move(clips);
}

} // namespace

SoundManager& CreateSoundManager(engine::World& world) {
    engine::GameObject& object = world.CreateObject("SoundManager");
    // Wakes once every field is set.
    object.SetActive(false);
    auto& mixer = object.AddComponent<AudioMixerManager>();
    auto& manager = object.AddComponent<SoundManager>();
    manager.audioMixermanager = &mixer;
    manager.audioListenerTransform = world.CreateObject("AudioListener", &object);
    manager.audioSourceMenuSe = AddSource(world, object, "MenuSe", mixer.menuSe);
    manager.audioSourceJingle = AddSource(world, object, "Jingle", mixer.jingle);
    for (int i = 1; i <= MusicSourceCount; ++i) {
        manager.audioSourceBGMList.emplace_back(
            AddSource(world, object, "BGM" + std::to_string(i), mixer.bgm));
    }
    // Activation precedes the clip load, so code that runs on waking finds menuSeAudioClipList
    // still empty.
    object.SetActive(true);
    // The task holds a plain reference to the manager across its wait; binding it to the owner's
    // lifetime ties it to that object, including a duplicate that destroys itself.
    LoadUiClips(manager).BindTo(manager.OwnerLifetime()).Forget();
    return manager;
}

void RegisterSoundHooks() {
    // Assignment replaces the earlier callback, so repeated registration never makes a sound play
    // twice. The lambdas capture nothing and hold no manager.
    UiSounds::Instance().playSelect = [] { PlayerStatus::PlaySEToSelect(); };
    UiSounds::Instance().notUseTapEffect = [] { PlayerStatus::NotUseTapEffect(); };
}

} // namespace presentation
