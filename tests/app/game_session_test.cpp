/*
 * Opens headless game sessions on temporary folders and checks what start-up installs, what
 * closing takes away and which settings stop the game. Services, sounds, music and the component
 * registry are reached through global accessors, so each session gets a FreshRun declared before
 * it and therefore destroyed after it. A refused start shows as a null session with its reason in
 * the error stream, which is why the tests check the pointer before using it.
 */
#include "app/game_session.h"
#include "engine/assets.h"
#include "engine/templates/component_registry.h"
#include "engine/world.h"
#include "platform/settings_file.h"
#include "presentation/notices/dialog_notices.h"
#include "presentation/sound/music.h"
#include "presentation/sound/sound_effects.h"
#include "presentation/ui/ui_sounds.h"
#include "state/services/services.h"
#include "tests/support/captured_log.h"
#include "tests/support/fresh_run.h"
#include "tests/support/temp_data_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Null means the session did not open, and the reason is then in errors; callers print that text
// when they expected a session.
std::unique_ptr<app::GameSession> OpenHeadless(const std::filesystem::path& data, std::ostream& errors) {
    app::Options options;
    options.headless = true;
    options.dataDirectory = data;
    return app::GameSession::Open(options, errors);
}

TEST(GameSessionTest, StartUpRegistersTheGamesBehavioursAndInstallsItsSoundsNoticesAndScenes) {
    support::TempDataFolder folder;
    support::FreshRun fresh;
    // Cleared first, so the hooks checked below can only have been set by this start-up and not by
    // an earlier test in the same process.
    UiSounds::Instance() = {};
    std::ostringstream errors;
    const auto session = OpenHeadless(folder.Data(), errors);
    ASSERT_NE(session, nullptr) << errors.str();

    EXPECT_NE(engine::templates::GetComponentRegistry().Find("SafeAreaPanel"), nullptr);
    EXPECT_TRUE(UiSounds::Instance().playSelect);
    EXPECT_TRUE(UiSounds::Instance().notUseTapEffect);
    // Casting the address instead of the reference gives null for another type, where a reference
    // cast would throw.
    EXPECT_NE(dynamic_cast<presentation::DialogNotices*>(&services::Services::Notices()), nullptr);
    EXPECT_NE(dynamic_cast<presentation::SoundEffects*>(&services::Services::Sounds()), nullptr);
    EXPECT_NE(dynamic_cast<app::GameScenes*>(&services::Services::Scenes()), nullptr);

    session->Close();
    // The accessor must still return a valid object after Close, only no longer the dialog one.
    EXPECT_EQ(dynamic_cast<presentation::DialogNotices*>(&services::Services::Notices()), nullptr)
        << "a closed session leaves the null twins";
}

// The title's music was still loading: its waiting task was never resumed nor freed, which the
// sanitizers' leak check reports.
TEST(GameSessionTest, ClosingWhileTheTitleMusicLoadsEndsTheTaskThatWaitsForIt) {
    support::TempDataFolder folder;
    support::FreshRun fresh;
    std::ostringstream errors;
    const auto session = OpenHeadless(folder.Data(), errors);
    ASSERT_NE(session, nullptr) << errors.str();
    engine::World& world = session->GetWorld();
    constexpr float FrameSeconds = 1.0f / 64;
    // At most 640 steps of 1/64 s, ten seconds of game time, and it ends as soon as the title is
    // active. The step is a power of two, so adding it up brings no rounding error.
    for (int frame = 0; frame < 64 * 10 && world.ActiveSceneName() != "TitleScene"; ++frame) {
        world.Step(FrameSeconds);
    }
    ASSERT_EQ(world.ActiveSceneName(), "TitleScene");
    // The title starts and asks for its music, which arrives a frame later.
    world.Step(FrameSeconds);
    // An open handle proves the load is still pending. Without it the session would close with
    // nothing waiting and the test would show nothing.
    ASSERT_GT(engine::GetAssets().OpenHandles(), 0u);
    EXPECT_TRUE(session->Close());
    EXPECT_EQ(Music::GetInstance().CurrentMusicMaster(), nullptr);
}

// A typo must never send the clock's traffic elsewhere, nor quietly give another pass phrase.
TEST(GameSessionTest, AnUnusableSettingStopsTheRunNamingTheFileTheFieldAndWhatWasExpected) {
    struct Case {
        const char* fault;
        std::string settings;
        // What the error says besides the file's path; empty: the session opens.
        std::string says;
    };
    // Shared by the cases where the whole value has the wrong type; a bad entry inside a list is
    // reported by its position instead, counted from 1.
    const std::string servers = "\"timeServers\" should be a list of \"host\"";
    // The NUL case appends the byte to a std::string because a plain literal would be cut off
    // there. The text before it has 19 characters, hence column 20.
    const Case cases[] = {
        {"usable servers", R"({"timeServers": ["127.0.0.1:9", "[::1]:123", "::1", "pool.ntp.org"]})", ""},
        {"no servers at all", R"({"timeServers": []})", ""},
        {"servers as one text", R"({"timeServers": "pool.ntp.org"})", servers},
        {"servers as null", R"({"timeServers": null})", servers},
        {"a server that is a number", R"({"timeServers": ["pool.ntp.org", 5]})", "entry 2 is not one"},
        {"an empty server", R"({"timeServers": [""]})", "entry 1 is not one"},
        {"a lone colon", R"({"timeServers": [":"]})", "entry 1 is not one"},
        {"an unclosed bracket", R"({"timeServers": ["[::1"]})", "entry 1 is not one"},
        {"port 0", R"({"timeServers": ["time.example:0"]})", "entry 1 is not one"},
        {"a port past 65535", R"({"timeServers": ["time.example:99999"]})", "entry 1 is not one"},
        {"colons that make no address", R"({"timeServers": ["a:b:c"]})", "entry 1 is not one"},
        {"a file ending in a NUL byte", std::string(R"({"timeServers": []})") + '\0',
         "column 20: a NUL byte"},
        {"a pass phrase that is a number", R"({"savePassPhrase": 5})",
         "\"savePassPhrase\" should be a string"},
        {"not JSON", R"({"savePassPhrase": "x",,})", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        support::TempDataFolder folder;
        // Declared inside the loop, so every case starts with its own folder, run state and log,
        // and the session, declared last, is destroyed before them.
        support::FreshRun fresh;
        support::CapturedLog log;
        folder.WriteSettings(c.settings);
        // A subfolder that does not exist yet: if it is there after a refused start, something was
        // created too early.
        const std::filesystem::path data = folder.Data() / "game";
        std::ostringstream errors;
        const auto session = OpenHeadless(data, errors);
        if (c.says.empty()) {
            EXPECT_NE(session, nullptr) << errors.str();
            // The remaining checks are about refused starts; an accepted setting has no error to
            // look for.
            continue;
        }
        EXPECT_EQ(session, nullptr);
        const std::string error = errors.str();
        EXPECT_NE(error.find((folder.Config() / platform::SettingsFile::FileName).string()),
                  std::string::npos)
            << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_NE(error.find("the game does not start"), std::string::npos) << error;
        EXPECT_FALSE(log.Contains("built-in default")) << "nothing runs on the defaults";
        EXPECT_FALSE(std::filesystem::exists(data)) << "nothing was made";
    }
}

} // namespace
