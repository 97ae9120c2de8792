/*
 * Keeps track of the current music and owns its loaded assets. The overloads that take a reference
 * or a name go through Load, which ends in the overload taking a MusicMaster; that one asks
 * SoundManager for the cross-fade and then swaps currentMusicMaster_. A repeated or refused
 * request releases what it loaded, while replaced music goes to ReleaseLater.
 */
#include "presentation/sound/music.h"

#include "presentation/sound/sound_manager.h"
#include "state/config/game_settings.h"
#include "state/masters/resource_master.h"

namespace {

std::unique_ptr<Music>& Held() {
    static std::unique_ptr<Music> instance;
    return instance;
}

} // namespace

Music& Music::GetInstance() {
    if (Held() == nullptr) {
        Held() = std::make_unique<Music>();
    }
    return *Held();
}

void Music::Reset() {
    if (Held() != nullptr && Held()->currentMusicMaster_ != nullptr) {
        Held()->currentMusicMaster_->DestroyAddressableAssets();
    }
    // The scheduler is static, so it stays installed for the next instance.
    Held().reset();
}

void Music::SetScheduler(Scheduler scheduler) {
    scheduler_ = std::move(scheduler);
}

void Music::PlayBGM(const engine::AssetReference& reference) {
    Load(reference.address, std::nullopt).Forget();
}

void Music::PlayBGM(const engine::AssetReference& reference, float soundVolume) {
    Load(reference.address, soundVolume).Forget();
}

void Music::PlayBGM(const std::string& name) {
    Load(std::string(MusicFolder) + name + ".asset", std::nullopt).Forget();
}

void Music::PlayBGM(const std::string& name, float soundVolume) {
    Load(std::string(MusicFolder) + name + ".asset", soundVolume).Forget();
}

engine::Task<> Music::Load(std::string address, std::optional<float> soundVolume) {
    std::shared_ptr<MusicMaster> master = co_await ResourceMaster::Create<MusicMaster>(std::move(address));
    if (master != nullptr) {
        // Rendered before it is asked for, so the cross-fade never waits on the main thread.
        co_await MusicMaster::PrepareClip(master);
        // Without a volume from the caller, the asset's own applies.
        const float volume = soundVolume.value_or(master->volume);
        // Looked up after the waits, since Reset may have replaced the instance that began the
        // load.
        GetInstance().PlayBGM(std::move(master), volume);
    }
}

bool Music::SameAsset(const MusicMaster& a, const MusicMaster& b) {
    // Masters without a reference match only when they are the same object.
    return &a == &b || (a.reference && b.reference && *a.reference == *b.reference);
}

void Music::PlayBGM(std::shared_ptr<MusicMaster> musicMaster, float soundVolume) {
    if (musicMaster == nullptr) {
        return;
    }
    // A repeat returns before its volume is looked at, so the music plays on unchanged.
    if (currentMusicMaster_ != nullptr && SameAsset(*musicMaster, *currentMusicMaster_)) {
        // The repeated request's own load; the first load stays for the later release.
        if (musicMaster != currentMusicMaster_) {
            musicMaster->DestroyAddressableAssets();
        }
        return;
    }
    if (const auto clip = musicMaster->AudioClip()) {
        // A preference of 0.5 and a factor of 0.8 play at 0.4.
        const float volume = GameSettings::MusicSoundVolume() * soundVolume;
        if (!SoundManager::GetInstance().PlayBGMWithFade(clip, CrossFadeSeconds, volume)) {
            musicMaster->DestroyAddressableAssets();
            return;
        }
        // Set only after acceptance, so a refusal leaves ApplyMusicVolume with the factor of the
        // music still playing.
        playingSoundVolume_ = soundVolume;
    }
    // Installs the new music and hands over the old in one step; the first request hands over
    // null, which ReleaseLater ignores.
    ReleaseLater(std::exchange(currentMusicMaster_, std::move(musicMaster)));
}

void Music::ReleaseLater(std::shared_ptr<MusicMaster> previous) {
    if (previous == nullptr) {
        return;
    }
    if (!scheduler_) {
        previous->DestroyAddressableAssets();
        return;
    }
    // The 5 s outlast the 1.2 s cross-fade, so the old clip is silent before its assets go. The
    // action holds the master alive until then.
    scheduler_(ReleaseDelaySeconds,
               [previous = std::move(previous)] { previous->DestroyAddressableAssets(); });
}

void Music::Stop() {
    SoundManager::GetInstance().StopBGMWithFade(StopFadeSeconds);
}

void Music::ApplyMusicVolume() {
    if (engine::audio::AudioSource* playing = SoundManager::GetInstance().GetCurrentAudioSource()) {
        playing->SetVolume(GameSettings::MusicSoundVolume() * playingSoundVolume_);
    }
}
