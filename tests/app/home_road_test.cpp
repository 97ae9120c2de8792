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
    // failure message.
    int RunScript(const std::string& script) const {
        // A Japanese device, whatever the machine running the test speaks.
        const std::string command = std::string("env -u CASTLE_CARDS_CONTENT LC_ALL=ja_JP.UTF-8 '") +
                                    CASTLE_CARDS_BINARY + "' --headless --script '" +
                                    CASTLE_CARDS_HOME_SCRIPTS + "/" + script + "' --data-dir '" +
                                    data_.string() + "' >'" + Report().string() + "' 2>&1";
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

// The battle's chance is seeded from the clock at start, so the first battle can be lost: the
// road gets five fresh games to win it, and every report is kept for the failure message.
constexpr int RoadAttempts = 5;

TEST_F(HomeRoadTest, AFreshGameWinsItsFirstBattleAndTheNextRunLoadsIt) {
    std::string reports;
    bool won = false;
    for (int attempt = 1; attempt <= RoadAttempts && !won; ++attempt) {
        std::error_code ignored;
        fs::remove_all(data_, ignored);
        won = RunScript("home_road.txt") == 0;
        if (!won) {
            reports += "attempt " + std::to_string(attempt) + ":\n" + ReportText();
        }
    }
    ASSERT_TRUE(won) << reports;
    ASSERT_TRUE(fs::exists(data_ / "GameData" / "GameData.data"));
    const auto written = fs::last_write_time(data_ / "GameData" / "GameData.data");
    EXPECT_EQ(RunScript("home_return.txt"), 0)
        << "the saved game opens on its next stage, its helps behind it\n"
        << ReportText();
    EXPECT_GE(fs::last_write_time(data_ / "GameData" / "GameData.data"), written);
}

} // namespace
