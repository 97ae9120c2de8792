/*
 * Checks the goal report and the JSON form of a campaign log on small logs made by hand. Campaign
 * builds a log from the wins per stage, Goals prints it through CampaignTable, and the tests
 * search that text for whole report lines, so the wording of the report is part of what they
 * check. The last test sends a log through JSON and back.
 */
#include "tools/balance/campaign_log_json.h"
#include "tools/balance/campaign_table.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using namespace tools::balance;

// A campaign of as many stages as win rates, each stage fought ten times.
CampaignLog Campaign(const std::vector<int>& winsOfTen) {
    CampaignLog log;
    for (std::size_t stage = 0; stage < winsOfTen.size(); ++stage) {
        StageArrival arrival;
        arrival.reached = true;
        arrival.days = static_cast<double>(stage);
        arrival.castleLevel = 1;
        arrival.deck = {{"Goblin", 2}};
        arrival.basicCardPrice = 1000;
        log.arrivals.push_back(arrival);
        // The third figure is 2000 per win, so 5 wins give {10, 5, 10000}.
        log.fights.push_back({10, winsOfTen[stage], 2000L * winsOfTen[stage]});
    }
    log.purchases.push_back({1, 1, 2, 4});
    log.finished = true;
    log.days = 40;
    return log;
}

std::string Goals(const CampaignLog& log) {
    std::ostringstream out;
    CampaignTable(std::vector<CampaignLog>{log}, std::vector<StageFigures>(log.arrivals.size(), {1, 100}))
        .PrintGoals(out);
    return out.str();
}

TEST(CampaignTableTest, ARunOfMoreThanFiveHardStagesIsCalledOut) {
    for (const auto& [hardStages, met] : {std::pair(5, true), std::pair(6, false)}) {
        SCOPED_TRACE(hardStages);
        // Five wins of ten are 50 %, well over the 30 % bar, so only the stages set to 2 wins (20
        // %) count as hard. They start at stage 3, and even six of them end at stage 8, inside the
        // twelve.
        std::vector<int> wins(12, 5);
        for (int stage = 3; stage < 3 + hardStages; ++stage) {
            wins[static_cast<std::size_t>(stage)] = 2;
        }
        const std::string goals = Goals(Campaign(wins));
        const std::string line = std::string(met ? "[met]  " : "[unmet]") +
                                 " no more than 5 stages in a row with a win rate under 30 %: longest run " +
                                 std::to_string(hardStages) + " stages";
        EXPECT_NE(goals.find(line), std::string::npos) << goals;
    }
}

TEST(CampaignTableTest, ABuildingLevelPaidMoreThanThreeStagesLateIsNamed) {
    CampaignLog log = Campaign(std::vector<int>(12, 5));
    // Stages 4 and 8 lie 4 apart, one more than the 3 allowed. The purchase Campaign itself adds
    // lies only 2 apart (2 to 4), so the worst case comes from this row.
    log.purchases.push_back({2, 3, 4, 8});
    const std::string goals = Goals(log);
    EXPECT_NE(
        goals.find("[unmet] every building level paid within 3 stages of its stage: worst 4 stages late"),
        std::string::npos)
        << goals;
    EXPECT_NE(goals.find("late: Temple level 3 (4 stages at worst)"), std::string::npos) << goals;
}

TEST(CampaignTableTest, ACampaignReadsBackAsItWasWritten) {
    const CampaignLog log = Campaign({5, 3, 7});
    const auto back = CampaignFromJson(nlohmann::json::parse(ToJson(log).dump()));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(ToJson(*back), ToJson(log));
    // A number where the list of arrivals belongs must give an empty result, not an exception.
    EXPECT_FALSE(CampaignFromJson(nlohmann::json{{"arrivals", 3}}).has_value());
}

} // namespace
