#pragma once

#include "engine/preferences.h"
#include "state/config/player_prefs_keys.h"
#include "state/masters/init_monsters_master.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"
#include "state/models/model.h"
#include "state/models/monster.h"
#include "state/persist/file_utils.h"
#include "state/persist/player_prefs_ex.h"
#include "state/persist/storage_manager.h"
#include "state/startup/data_center.h"
#include "state/startup/player_status.h"
#include "state/startup/scene_watcher.h"
#include "tests/support/captured_log.h"
#include "tests/support/fake_clock.h"
#include "tests/support/frame_pump.h"
#include "tests/support/fresh_run.h"
#include "tests/support/memory_preferences.h"
#include "tests/support/starter_content.h"
#include "tests/support/temp_data_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

// A start-up on a temporary data folder with nine starter monsters, fake clocks and a frame
// pump, never online. Every static of the run is back to its first state before and after each
// test.
class StartupTest : public ::testing::Test {
protected:
    static constexpr int Starters = 9;
    static constexpr int FramesPerSecond = 64;

    StartupTest() { StayOffline(); }

    // Steps frames with the device clocks moving along.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock_.Advance(support::FramePump::FrameSeconds);
            pump_.Step();
        }
    }
    // Starts the load and steps until it is done.
    void LoadGame() {
        DataCenter::Load();
        for (int frame = 0; frame < 100 && !DataCenter::loaded; ++frame) {
            Step();
        }
        ASSERT_TRUE(DataCenter::loaded);
        ASSERT_NE(DataCenter::data, nullptr);
    }
    // Saves, then drops everything as the end of a run does.
    void SaveAndQuit() {
        DataCenter::data->SaveProc();
        Quit();
    }
    // The end of a run: the next load starts as a new run of the program.
    static void Quit() {
        engine::ResetRunStatics();
        StayOffline();
    }
    static void StayOffline() {
        DataCenter::SetConnectionCheck([] { return false; });
    }
    GameData& Game() { return *DataCenter::data; }

    std::filesystem::path FileOf(const std::string& className, const std::string& id) const {
        return folder_.Data() / className / (id + ".data");
    }
    static std::filesystem::path CopyOf(const std::filesystem::path& file) { return file.string() + ".dup"; }
    // Breaks the file's payload so neither its hash nor its cipher holds.
    static void Damage(const std::filesystem::path& file) {
        std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
        stream.seekg(0, std::ios::end);
        const auto size = static_cast<std::streamoff>(stream.tellg());
        for (std::streamoff at = size / 2; at < size; at += 7) {
            stream.seekp(at);
            stream.put('\x5a');
        }
    }

    support::TempDataFolder folder_;
    support::StarterContent content_{Starters};
    support::FakeClock clock_;
    support::MemoryPreferences preferences_;
    support::CapturedLog log_;
    support::FramePump pump_;
    support::FreshRun run_;
};
