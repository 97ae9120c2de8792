#pragma once

#include "engine/asset_reference.h"
#include "engine/task.h"
#include "state/masters/music_master.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// The music player: each screen names its music as a MusicMaster asset; the player loads it,
// cross-fades to it through the sound manager and releases the previous music's load 5 s later.
// Every load holds its own handle, so a release never touches a later load of the same asset.
class Music {
public:
    static constexpr float CrossFadeSeconds = 1.2f;
    static constexpr double ReleaseDelaySeconds = 5.0;
    static constexpr float StopFadeSeconds = 0.6f;
    static constexpr std::string_view MusicFolder = "Assets/Model/BGM/";

    // Starts a one-shot timer in seconds; the sound manager installs its world's. Without one the
    // previous music is released at once.
    using Scheduler = std::function<void(double seconds, std::function<void()> action)>;

    static Music& GetInstance();
    // Forgets the current music (a new run); its load is released.
    static void Reset();
    static void SetScheduler(Scheduler scheduler);

    // The loading forms return at once; the music plays when its load has finished.
    void PlayBGM(const engine::AssetReference& reference);
    void PlayBGM(const engine::AssetReference& reference, float soundVolume);
    // The asset "Assets/Model/BGM/<name>.asset".
    void PlayBGM(const std::string& name);
    void PlayBGM(const std::string& name, float soundVolume);
    // The core: m x soundVolume with m the music-volume preference. A request the sound manager
    // refuses leaves the current music as it was and releases the new load.
    void PlayBGM(std::shared_ptr<MusicMaster> musicMaster, float soundVolume);
    // Fades every music source out; the current music stays current.
    void Stop();
    // The music-volume preference changed: the playing music follows at once, at the preference
    // times its own volume, as the next music will start.
    void ApplyMusicVolume();

    const std::shared_ptr<MusicMaster>& CurrentMusicMaster() const { return currentMusicMaster_; }

private:
    static engine::Task<> Load(std::string address, std::optional<float> soundVolume);
    static bool SameAsset(const MusicMaster& a, const MusicMaster& b);
    void ReleaseLater(std::shared_ptr<MusicMaster> previous);

    std::shared_ptr<MusicMaster> currentMusicMaster_;
    // The volume factor of the music last handed to the sound manager.
    float playingSoundVolume_ = 1;
    static inline Scheduler scheduler_;
};
