/*
 * Checks where the online directory lies, both for a data folder set by hand and for one found
 * through XDG_DATA_HOME. The chosen folder is state shared by the whole process, so the fixture's
 * destructor sets it back to empty after each test.
 */
#include "platform/app_paths.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

class OnlineDirectoryTest : public testing::Test {
protected:
    ~OnlineDirectoryTest() override { platform::SetDataDirectory({}); }
};

TEST_F(OnlineDirectoryTest, LiesBesideTheDataFolderNeverInsideIt) {
    const struct {
        const char* data;
        const char* online;
    } cases[] = {
        {"/tmp/run/game", "/tmp/run/game-online"},
        {"/tmp/run/game/", "/tmp/run/game-online"},
        {"/tmp/run/./game", "/tmp/run/game-online"},
    };
    for (const auto& c : cases) {
        platform::SetDataDirectory(c.data);
        EXPECT_EQ(platform::OnlineDirectory(), c.online) << c.data;
    }
}

TEST_F(OnlineDirectoryTest, FollowsXdgDataHomeWhenNoFolderWasChosen) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, because the pointer from getenv may no longer hold the old value
    // afterwards.
    const std::string keep = saved != nullptr ? saved : "";
    setenv("XDG_DATA_HOME", "/srv/share", 1);
    EXPECT_EQ(platform::OnlineDirectory(), "/srv/share/castle-cards-online");
    EXPECT_EQ(platform::DataDirectory(), "/srv/share/castle-cards");
    if (saved != nullptr) {
        setenv("XDG_DATA_HOME", keep.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

} // namespace
