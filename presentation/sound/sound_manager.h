#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/routine_handle.h"
#include "presentation/sound/i_audio_pausable.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AudioMixerManager;

// Every sound of the game: a source for one-shot effects and named UI sounds, a jingle source and
// three music sources that cross-fade. One manager lives from the first scene to the end of the run;
// until it exists, requests go to a silent manager that has no sources and plays nothing.
class SoundManager : public engine::Behaviour {
public:
    static constexpr float DefaultBgmFadeSeconds = 2.0f;
    static constexpr float QuickBgmFadeSeconds = 0.1f;

    // The registered manager, or the silent one; never null after GetInstance.
    static SoundManager* Instance;
    static SoundManager& GetInstance();
    // Drops the silent manager and its state (a new run).
    static void Reset();

    // Set on the scene object before it wakes.
    AudioMixerManager* audioMixermanager = nullptr;
    engine::Ref<engine::GameObject> audioListenerTransform;
    engine::Ref<engine::audio::AudioSource> audioSourceMenuSe;
    engine::Ref<engine::audio::AudioSource> audioSourceJingle;
    std::vector<engine::Ref<engine::audio::AudioSource>> audioSourceBGMList;
    std::vector<engine::audio::ClipPtr> menuSeAudioClipList;
    std::vector<engine::audio::ClipPtr> bgmAudioClipList;
    std::vector<engine::audio::ClipPtr> jingleClipList;
    std::vector<IAudioPausable*> pausableList;

    bool IsPaused() const { return isPaused_; }
    // The silent manager of a run without a registered one.
    bool IsSilent() const { return !Attached(); }

    // The named clip once on the effect source, over earlier one-shots.
    void PlayMenuSe(const std::string& clipName, float volume);
    void PlayOneShot(const engine::audio::ClipPtr& audioClip, float volume);
    // The clip as the effect source's own, cutting off its previous one.
    void PlaySe(const engine::audio::ClipPtr& audioClip, float volume);
    void PlayJingle(const std::string& clipName, std::function<void()> compCallback = {});

    // The music cross-fade: true when accepted (also when the clip already plays and only its
    // volume changes); false while paused or while every music source is busy.
    bool PlayBGMWithFade(const engine::audio::ClipPtr& audioClip, float fadeTime, float volume);
    bool PlayBGMWithFade(const std::string& clipName, float fadeTime, float volume);
    bool PlayBGMWithFade(const std::string& clipName, float volume);
    bool PlayBGM(const std::string& clipName, float volume);
    void StopBGMWithFade(float fadeTime);
    void StopBGM();
    // The first playing music source, in list order.
    engine::audio::AudioSource* GetCurrentAudioSource() const;

    void Pause();
    void PauseExeptBGM();
    void Resume();
    void ResumeExeptBGM();
    void SetPausableList(IAudioPausable* audioPausable);
    void RemovePausableList(IAudioPausable* audioPausable);

    // The listener follows the transform (a child of it, at its origin); Clear brings it back.
    void SetAudioListener(engine::GameObject& followTransform);
    void ClearAudioListenerPos();
    AudioMixerManager* GetAudioMixerManager() const { return audioMixermanager; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StopFades();
    engine::audio::ClipPtr FindClip(const std::vector<engine::audio::ClipPtr>& clips,
                                    const std::string& name) const;
    void InstallSchedulers();

    static std::unique_ptr<SoundManager> silent_;
    bool isPaused_ = false;
    bool registered_ = false;
    std::vector<engine::RoutineHandle> fades_;
    engine::RoutineHandle jingle_;
};
