#include "presentation/sound/sound_manager.h"

#include "engine/world.h"
#include "presentation/sound/audio_source_extention.h"
#include "presentation/sound/music.h"
#include "state/startup/player_status.h"
#include "state/util/util.h"

#include <algorithm>

SoundManager* SoundManager::Instance = nullptr;
std::unique_ptr<SoundManager> SoundManager::silent_;

SoundManager& SoundManager::GetInstance() {
    if (Instance == nullptr) {
        silent_ = std::make_unique<SoundManager>();
        Instance = silent_.get();
    }
    return *Instance;
}

void SoundManager::Reset() {
    if (Instance == silent_.get()) {
        Instance = nullptr;
    }
    silent_.reset();
}

void SoundManager::Awake() {
    // A second manager removes its own object and leaves before registered_ is set, so its
    // OnDestroy does not clear the first one's Instance and schedulers.
    if (Instance != nullptr && !Instance->IsSilent()) {
        GetWorld().Destroy(GetGameObject());
        return;
    }
    Instance = this;
    silent_.reset();
    registered_ = true;
    GetWorld().DontDestroyOnLoad(GetGameObject());
    for (const auto& source : audioSourceBGMList) {
        if (source) {
            source->SetLoop(true);
        }
    }
    InstallSchedulers();
}

void SoundManager::OnDestroy() {
    // Only the manager that registered itself may undo the registration.
    if (!registered_) {
        return;
    }
    // Both schedulers hold a reference to the world, so they are withdrawn along with the manager.
    // Music without a scheduler releases its previous piece at once.
    PlayerStatus::SetScheduler({});
    Music::SetScheduler({});
    Instance = nullptr;
}

void SoundManager::InstallSchedulers() {
    engine::World& world = GetWorld();
    const engine::LifetimeView owner = OwnerLifetime();
    PlayerStatus::SetScheduler([&world, owner](int frames, std::function<void()> action) {
        return world.Timers().AfterFrames(owner, frames, std::move(action));
    });
    Music::SetScheduler([&world, owner](double seconds, std::function<void()> action) {
        world.Timers().AfterSeconds(owner, seconds, std::move(action));
    });
}

engine::audio::ClipPtr SoundManager::FindClip(const std::vector<engine::audio::ClipPtr>& clips,
                                              const std::string& name) const {
    // Empty slots are skipped, and the first of several clips with the same name wins.
    const auto found = std::ranges::find_if(
        clips, [&name](const auto& clip) { return clip != nullptr && clip->Name() == name; });
    if (found == clips.end()) {
        Util::DebugLog("Can't find audioClip " + name);
        return nullptr;
    }
    return *found;
}

void SoundManager::PlayMenuSe(const std::string& clipName, float volume) {
    if (isPaused_) {
        return;
    }
    if (const auto clip = FindClip(menuSeAudioClipList, clipName); clip != nullptr && audioSourceMenuSe) {
        audioSourceMenuSe->PlayOneShot(clip, volume);
    }
}

void SoundManager::PlayOneShot(const engine::audio::ClipPtr& audioClip, float volume) {
    if (volume > 0 && !isPaused_ && audioSourceMenuSe) {
        audioSourceMenuSe->PlayOneShot(audioClip, volume);
    }
}

void SoundManager::PlaySe(const engine::audio::ClipPtr& audioClip, float volume) {
    if (volume > 0 && !isPaused_ && audioSourceMenuSe) {
        // Unlike PlayOneShot, this replaces the source's own clip and volume.
        AudioSourceExtention::Play(*audioSourceMenuSe, audioClip, volume);
    }
}

void SoundManager::PlayJingle(const std::string& clipName, std::function<void()> compCallback) {
    if (isPaused_) {
        return;
    }
    if (const auto clip = FindClip(jingleClipList, clipName); clip != nullptr && audioSourceJingle) {
        // Kept so that a pause can stop the count of the clip's length; otherwise compCallback
        // would run while the jingle is still paused.
        jingle_ = StartRoutine(
            AudioSourceExtention::PlayWithCompCallback(audioSourceJingle, clip, 1, std::move(compCallback)));
    }
}

bool SoundManager::PlayBGMWithFade(const engine::audio::ClipPtr& audioClip, float fadeTime, float volume) {
    // The result matters to Music, which releases the newly loaded piece on false.
    if (isPaused_ || audioSourceBGMList.empty()) {
        return false;
    }
    // Required even if the clip is already playing. With two sources, a request made while both
    // sound in a cross-fade is therefore refused.
    const auto idle = std::ranges::find_if(audioSourceBGMList,
                                           [](const auto& source) { return source && !source->IsPlaying(); });
    if (idle == audioSourceBGMList.end()) {
        Util::DebugLog("フェード処理中は新たなBGMを再生開始できません");
        return false;
    }
    // Earlier fades end first, or two routines could drive one source's volume in opposite
    // directions.
    StopFades();
    fades_.clear();
    bool alreadyPlaying = false;
    for (const auto& source : audioSourceBGMList) {
        if (!source || !source->IsPlaying()) {
            continue;
        }
        // A piece that is already sounding, perhaps fading out, is kept and set to the new volume
        // at once instead of starting a second time.
        if (engine::audio::SameClip(source->Clip(), audioClip)) {
            source->SetVolume(volume);
            alreadyPlaying = true;
        } else {
            fades_.push_back(StartRoutine(AudioSourceExtention::StopWithFadeOut(source, fadeTime)));
        }
    }
    if (!alreadyPlaying) {
        // Uses the source found idle above; the list has not changed since, so the iterator still
        // holds.
        fades_.push_back(
            StartRoutine(AudioSourceExtention::PlayWithFadeIn(*idle, audioClip, volume, fadeTime, false)));
    }
    return true;
}

bool SoundManager::PlayBGMWithFade(const std::string& clipName, float fadeTime, float volume) {
    const auto clip = FindClip(bgmAudioClipList, clipName);
    return clip != nullptr && PlayBGMWithFade(clip, fadeTime, volume);
}

bool SoundManager::PlayBGMWithFade(const std::string& clipName, float volume) {
    return PlayBGMWithFade(clipName, DefaultBgmFadeSeconds, volume);
}

bool SoundManager::PlayBGM(const std::string& clipName, float volume) {
    return PlayBGMWithFade(clipName, QuickBgmFadeSeconds, volume);
}

void SoundManager::StopBGMWithFade(float fadeTime) {
    if (isPaused_) {
        return;
    }
    StopFades();
    fades_.clear();
    for (const auto& source : audioSourceBGMList) {
        // Several sources may be sounding during a cross-fade, so each one gets its own fade-out.
        if (source && source->IsPlaying()) {
            fades_.push_back(StartRoutine(AudioSourceExtention::StopWithFadeOut(source, fadeTime)));
        }
    }
}

void SoundManager::StopBGM() {
    StopBGMWithFade(QuickBgmFadeSeconds);
}

engine::audio::AudioSource* SoundManager::GetCurrentAudioSource() const {
    for (const auto& source : audioSourceBGMList) {
        if (source && source->IsPlaying()) {
            return source.Get();
        }
    }
    return nullptr;
}

void SoundManager::StopFades() {
    // The handles stay in fades_ for Resume; callers that start new fades clear the list
    // themselves.
    for (auto& fade : fades_) {
        fade.Stop();
    }
}

void SoundManager::Pause() {
    isPaused_ = true;
    // Halted along with the sources, so no fade goes on changing volumes during the pause.
    StopFades();
    for (const auto& source : audioSourceBGMList) {
        if (source) {
            source->Pause();
        }
    }
    PauseExeptBGM();
}

void SoundManager::PauseExeptBGM() {
    // Set here too, so when this is called alone the music plays on, but requests to change or
    // stop it are ignored.
    isPaused_ = true;
    for (const auto* source : {&audioSourceMenuSe, &audioSourceJingle}) {
        if (*source) {
            (*source)->Pause();
        }
    }
    for (IAudioPausable* pausable : pausableList) {
        pausable->Pause();
    }
    // A jingle that has finished is left alone, as it has nothing to resume.
    if (!jingle_.IsDone()) {
        jingle_.Stop();
    }
}

void SoundManager::Resume() {
    isPaused_ = false;
    // Fades step from the source's current volume, so each goes on from where the pause caught it.
    for (auto& fade : fades_) {
        if (fade.IsStopped()) {
            fade.Resume();
        }
    }
    for (const auto& source : audioSourceBGMList) {
        if (source) {
            source->UnPause();
        }
    }
    ResumeExeptBGM();
}

void SoundManager::ResumeExeptBGM() {
    isPaused_ = false;
    for (const auto* source : {&audioSourceMenuSe, &audioSourceJingle}) {
        if (*source) {
            (*source)->UnPause();
        }
    }
    for (IAudioPausable* pausable : pausableList) {
        pausable->Resume();
    }
    if (jingle_.IsStopped()) {
        jingle_.Resume();
    }
}

void SoundManager::SetPausableList(IAudioPausable* audioPausable) {
    if (audioPausable != nullptr) {
        // The list does not own its entries: whoever registers must call RemovePausableList before
        // it is destroyed, or the next pause calls a dead object.
        pausableList.push_back(audioPausable);
    }
}

void SoundManager::RemovePausableList(IAudioPausable* audioPausable) {
    // Removes every entry for this pointer, so one added twice goes in a single call.
    std::erase(pausableList, audioPausable);
}

void SoundManager::SetAudioListener(engine::GameObject& followTransform) {
    if (!audioListenerTransform) {
        return;
    }
    audioListenerTransform->SetParent(&followTransform);
    // Local values are relative to the new parent, so zero places the listener exactly on the
    // followed object.
    audioListenerTransform->GetTransform().localPosition = {};
    audioListenerTransform->GetTransform().localRotationZ = 0;
}

void SoundManager::ClearAudioListenerPos() {
    if (!audioListenerTransform || IsSilent()) {
        return;
    }
    // Returns the listener to the manager's own object, which is kept across scene loads.
    audioListenerTransform->SetParent(&GetGameObject());
    audioListenerTransform->GetTransform().localPosition = {};
    audioListenerTransform->GetTransform().localRotationZ = 0;
}
