#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

constexpr int RoadSeed = 3;

// The shipped game, headless, through the home road's script on a data folder of its own.
class HomeRoadTest : public ::testing::Test {
protected:
    HomeRoadTest()
        : data_(fs::temp_directory_path() / ("castle-cards-road-" + std::to_string(std::random_device{}()))) {
    }
    ~HomeRoadTest() override {
        std::error_code ignored;
        fs::remove_all(data_, ignored);
        fs::remove(Report(), ignored);
    }

    // The script's exit status; a failed step's report, which names the step, goes to the test's
    // failure message. The battle's chance comes from a seed, so every run plays the same battle,
    // and with this one the first battle is won.
    int RunScript(const std::string& script) const {
        // A Japanese device, whatever the machine running the test speaks.
        const std::string command = std::string("env -u CASTLE_CARDS_CONTENT LC_ALL=ja_JP.UTF-8 '") +
                                    CASTLE_CARDS_BINARY + "' --headless --seed " + std::to_string(RoadSeed) +
                                    " --script '" + CASTLE_CARDS_HOME_SCRIPTS + "/" + script +
                                    "' --data-dir '" + data_.string() + "' >'" + Report().string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string ReportText() const {
        std::ifstream in(Report());
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path Report() const { return data_.string() + ".log"; }

    fs::path data_;
};

TEST_F(HomeRoadTest, AFreshGameWinsItsFirstBattleAndTheNextRunLoadsIt) {
    ASSERT_EQ(RunScript("home_road.txt"), 0) << ReportText();
    ASSERT_TRUE(fs::exists(data_ / "GameData" / "GameData.data"));
    const auto written = fs::last_write_time(data_ / "GameData" / "GameData.data");
    EXPECT_EQ(RunScript("home_return.txt"), 0)
        << "the saved game opens on its next stage, its helps behind it\n"
        << ReportText();
    EXPECT_GE(fs::last_write_time(data_ / "GameData" / "GameData.data"), written);
}

} // namespace
