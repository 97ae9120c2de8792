#pragma once

#include "tools/balance/campaign_log.h"

#include <iosfwd>
#include <vector>

namespace tools::balance {

// What the pack alone says of a stage: its enemy castles' mean level and strength per summon point.
struct StageFigures {
    double castleLevel = 0;
    double strengthPerPoint = 0;
};

// The campaigns of several seeds side by side: a row per stage and the goal figures.
class CampaignTable {
public:
    CampaignTable(std::vector<CampaignLog> campaigns, std::vector<StageFigures> stages);

    void PrintStages(std::ostream& out) const;
    // Each goal with its figure and whether it holds; true when all hold.
    bool PrintGoals(std::ostream& out) const;

private:
    double WinRate(std::size_t stage) const;
    double MeanWinGold(std::size_t stage) const;
    // Over all campaigns: the sum of part over the sum of whole of the stage's fights.
    template <class Part, class Whole> double FightRatio(std::size_t stage, Part part, Whole whole) const;
    template <class Read> double MeanArrival(std::size_t stage, Read read) const;

    std::vector<CampaignLog> campaigns_;
    std::vector<StageFigures> stages_;
};

} // namespace tools::balance
