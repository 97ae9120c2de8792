#include "presentation/sound/sound_setup.h"

#include "engine/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_loader.h"
#include "engine/world.h"
#include "presentation/sound/audio_mixer_manager.h"
#include "presentation/sound/sound_manager.h"
#include "presentation/ui/ui_sounds.h"
#include "state/startup/player_status.h"

namespace presentation {
namespace {

constexpr int MusicSourceCount = 3;

engine::audio::AudioSource& AddSource(engine::World& world, engine::GameObject& parent, std::string name,
                                      const engine::audio::AudioMixerGroup& group) {
    auto& source = world.CreateObject(std::move(name), &parent).AddComponent<engine::audio::AudioSource>();
    source.SetOutputGroup(&group);
    return source;
}

std::vector<engine::audio::ClipPtr> LoadUiClips() {
    std::vector<engine::audio::ClipPtr> clips;
    if (!engine::HasAssets()) {
        return clips;
    }
    for (const std::string_view name : PlayerStatus::SoundNames) {
        const std::string address = std::string(PlayerStatus::SoundClipFolder) + std::string(name);
        if (auto clip = engine::audio::LoadClip(engine::GetAssets(), address)) {
            clips.push_back(std::move(clip));
        }
    }
    return clips;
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
    manager.menuSeAudioClipList = LoadUiClips();
    object.SetActive(true);
    return manager;
}

void RegisterSoundHooks() {
    UiSounds::Instance().playSelect = [] { PlayerStatus::PlaySEToSelect(); };
    UiSounds::Instance().notUseTapEffect = [] { PlayerStatus::NotUseTapEffect(); };
}

} // namespace presentation
