/*
 * Sets up generated sound content, a recording audio device and the game's sound hooks, so that
 * tests can ask for sounds and read back what reached the device. The sound classes keep static
 * state, so it is cleared both before and after a test. Construction runs in a fixed order:
 * content is written and built, old state is cleared, then hooks and the sound service are
 * installed. The sound manager is not made here; a derived fixture calls MakeManager() when it
 * needs one.
 */
#pragma once

#include "engine/audio/clip_loader.h"
#include "engine/audio/recording_audio_device.h"
#include "presentation/sound/music.h"
#include "presentation/sound/sound_effects.h"
#include "presentation/sound/sound_manager.h"
#include "presentation/sound/sound_setup.h"
#include "presentation/ui/ui_sounds.h"
#include "state/services/services.h"
#include "state/startup/player_status.h"
#include "tests/state/build_mode.h"
#include "tests/support/captured_log.h"
#include "tests/support/game/game_ui.h"
#include "tests/support/memory_preferences.h"
#include "tests/support/recording_audio.h"
#include "tests/support/temp_content_folder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// The game's UI over an audio recorder, playing the sounds the rules ask for as the game does, with
// the sound manager made as the first scene makes it, the named UI sounds and four one-second
// music loops ("A" to "D", assets "Assets/Model/BGM/<name>.asset" at volume 0.5) and a music asset
// without a clip ("Silent").
class SoundFixture : public ::testing::Test {
protected:
    using Kind = engine::audio::RecordingAudioDevice::CallKind;
    // A frame of 1/64 s is exact in binary, so summed frame times do not drift and tests can count
    // a timer to the frame.
    static constexpr int FramesPerSecond = 64;

    SoundFixture() {
        // A short clip is written for each name PlayerStatus lists, so a newly listed sound is
        // covered without a change here.
        for (const std::string_view name : PlayerStatus::SoundNames) {
            content_.WriteRecord(std::string(PlayerStatus::SoundClipFolder) + std::string(name),
                                 {{"type", "sound"}, {"layers", {{{"duration", 0.05}}}}});
        }
        for (const char* name : {"A", "B", "C", "D"}) {
            // One bar holding a note of four beats at 240 beats a minute lasts 4 × 60 / 240 = 1
            // second.
            content_.WriteRecord(std::string("Sounds/BGM/") + name,
                                 {{"type", "score"},
                                  {"tempo", 240},
                                  {"bars", 1},
                                  {"instruments", {{"lead", nlohmann::json::object()}}},
                                  {"tracks", {{{"instrument", "lead"}, {"notes", "C4:4"}}}}});
            // The music asset only points at the clip record by path, so the two names must stay
            // in step.
            content_.WriteRecord(std::string("Assets/Model/BGM/") + name + ".asset",
                                 {{"clip", std::string("Sounds/BGM/") + name}, {"volume", 0.5}});
        }
        content_.WriteRecord("Assets/Model/BGM/Silent.asset", {{"volume", 0.5}});
        // Records become loadable content only once built, so this comes after the last write.
        content_.Rebuild();
        // Resetting replaces the UiSounds instance, so it has to come before the hooks are
        // registered or it could wipe them.
        Reset();
        presentation::RegisterSoundHooks();
        services::Services::Install(sounds_);
    }
    ~SoundFixture() override {
        // The destructor body runs before the members go, so the service is taken out while
        // sounds_ still exists.
        services::Services::Uninstall(sounds_);
        Reset();
    }

    static void Reset() {
        SoundManager::Reset();
        Music::Reset();
        PlayerStatus::Reset();
        UiSounds::Instance() = {};
    }

    SoundManager& MakeManager() { return presentation::CreateSoundManager(World()); }
    engine::audio::RecordingAudioDevice& Device() { return audio_.Device(); }
    void Step(int frames = 1) { ui_.Step(frames); }
    engine::World& World() { return ui_.World(); }

    // The names of the one-shots played so far, in order.
    std::vector<std::string> OneShots() {
        // The recorder holds all calls since the start or the last ClearCalls(), so the list grows
        // over a test.
        std::vector<std::string> names;
        for (const auto& call : audio_.Device().CallsOf(Kind::PlayOneShot)) {
            names.push_back(call.clip);
        }
        return names;
    }
    engine::audio::ClipPtr MusicClip(const std::string& name) {
        return engine::audio::LoadClip(content_.Assets(), "Sounds/BGM/" + name);
    }

    // Members are destroyed in reverse order, so the order here matters: the UI and its world go
    // before the content and the audio device they use.
    DevelopmentBuild developmentBuild_;
    support::CapturedLog log_;
    support::MemoryPreferences preferences_;
    support::RecordingAudio audio_;
    support::TempContentFolder content_;
    support::GameUi ui_;
    presentation::SoundEffects sounds_;
};
