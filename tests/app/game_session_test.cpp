#include "app/game_session.h"
#include "engine/templates/component_registry.h"
#include "presentation/notices/dialog_notices.h"
#include "presentation/sound/sound_effects.h"
#include "presentation/ui/ui_sounds.h"
#include "state/services/services.h"
#include "tests/support/fresh_run.h"
#include "tests/support/temp_data_folder.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

TEST(GameSessionTest, StartUpRegistersTheGamesBehavioursAndInstallsItsSoundsNoticesAndScenes) {
    support::TempDataFolder folder;
    support::FreshRun fresh;
    UiSounds::Instance() = {};
    app::Options options;
    options.headless = true;
    options.dataDirectory = folder.Data();
    std::ostringstream errors;
    const auto session = app::GameSession::Open(options, errors);
    ASSERT_NE(session, nullptr) << errors.str();

    EXPECT_NE(engine::templates::GetComponentRegistry().Find("SafeAreaPanel"), nullptr);
    EXPECT_TRUE(UiSounds::Instance().playSelect);
    EXPECT_TRUE(UiSounds::Instance().notUseTapEffect);
    EXPECT_NE(dynamic_cast<presentation::DialogNotices*>(&services::Services::Notices()), nullptr);
    EXPECT_NE(dynamic_cast<presentation::SoundEffects*>(&services::Services::Sounds()), nullptr);
    EXPECT_NE(dynamic_cast<app::GameScenes*>(&services::Services::Scenes()), nullptr);

    session->Close();
    EXPECT_EQ(dynamic_cast<presentation::DialogNotices*>(&services::Services::Notices()), nullptr)
        << "a closed session leaves the null twins";
}

} // namespace
