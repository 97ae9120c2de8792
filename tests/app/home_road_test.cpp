#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <sys/wait.h>
#include <vector>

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
        fs::remove_all(Content(), ignored);
    }

    // The script's exit status; a failed step's report, which names the step, goes to the test's
    // failure message. The battle's chance comes from a seed, so every run plays the same battle,
    // and with this one the first battle is won.
    // With withContent, the run reads the pack MakeContent wrote instead of the shipped one.
    int RunScript(const std::string& script, bool withContent = false) const {
        // A Japanese device, whatever the machine running the test speaks.
        const std::string content = withContent ? "CASTLE_CARDS_CONTENT='" + Content().string() + "'"
                                                : std::string("-u CASTLE_CARDS_CONTENT");
        const std::string command = "env " + content + " LC_ALL=ja_JP.UTF-8 '" + CASTLE_CARDS_BINARY +
                                    "' --headless --seed " + std::to_string(RoadSeed) + " --script '" +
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
    fs::path Content() const { return data_.string() + "-content"; }

    // The shipped pack whose new games start with these monsters as well as the usual eight; the
    // eight fill the first deck, so the others start outside it.
    void MakeContent(const std::vector<std::string>& extraStarters) const {
        fs::copy(CASTLE_CARDS_CONTENT_DIR, Content(), fs::copy_options::recursive);
        const fs::path starters = Content() / "Resources" / "InitMonsters.json";
        auto document = nlohmann::json::parse(std::ifstream(starters));
        for (const std::string& name : extraStarters) {
            document["monsterMasters"].push_back("Assets/Model/Monster/" + name + ".asset");
        }
        std::ofstream(starters) << document;
    }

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

TEST_F(HomeRoadTest, TheDeckScreenSwapsRemovesAndAddsCardsOfTheSavedGame) {
    MakeContent({"Goblin", "Griffin"});
    ASSERT_EQ(RunScript("home_road.txt", true), 0) << ReportText();
    EXPECT_EQ(RunScript("deck_edit.txt", true), 0) << ReportText();
}

} // namespace
