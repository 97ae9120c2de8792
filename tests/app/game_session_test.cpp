#include "app/game_session.h"
#include "engine/templates/component_registry.h"
#include "presentation/ui/ui_sounds.h"
#include "tests/support/fresh_run.h"
#include "tests/support/temp_data_folder.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

TEST(GameSessionTest, StartUpRegistersTheGamesBehavioursAndPointsTheUiSoundsAtTheNamedSounds) {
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
}

} // namespace
