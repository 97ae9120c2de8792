/*
 * Sums up a set of played campaigns in two reports: a table with one row per stage, and a list of
 * balance goals marked as met or unmet. The private templates gather one figure over all campaigns
 * for a stage and give NaN when no campaign has data for it. The table prints that NaN, while the
 * goals that use these figures test for it and pass over the stage. The stage figures set how many
 * rows there are, and logs are matched to them by index.
 */
#include "tools/balance/campaign_table.h"

#include "state/models/building.h"
#include "tools/strength_figures.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <ostream>
#include <string>

namespace tools::balance {

namespace {

constexpr std::size_t FirstKeepUpStage = 10;
constexpr int KeepUpLevels = 3;
constexpr int BuildingStages = 3;
constexpr std::size_t RareDeckStage = 40;
// A ratio to the stage before: 1.20 allows a rise of 20 %.
constexpr double MaxRise = 1.20;
constexpr double BossRise = 1.10;
constexpr double LowWinRate = 0.30;
constexpr int LowWinStages = 5;
constexpr double MinDays = 30;
constexpr double MaxDays = 60;

// All values arrive as doubles, so patterns must use floating-point conversions, %.0f for counts
// too. Text past 159 characters is cut off.
std::string Format(const char* pattern, double a, double b = 0, double c = 0) {
    char text[160];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

// Hands the verdict back so that PrintGoals can print a goal and add it to the total in one step.
bool Report(std::ostream& out, const std::string& goal, const std::string& figure, bool holds) {
    out << (holds ? "[met]   " : "[unmet] ") << goal << ": " << figure << '\n';
    return holds;
}

} // namespace

CampaignTable::CampaignTable(std::vector<CampaignLog> campaigns, std::vector<StageFigures> stages)
    : campaigns_(std::move(campaigns)), stages_(std::move(stages)) {}

// Campaigns that never reached the stage are left out and do not count as zero: if two of three
// arrive, on days 4 and 6, the mean is 5.
template <class Read> double CampaignTable::MeanArrival(std::size_t stage, Read read) const {
    double sum = 0;
    int count = 0;
    for (const auto& campaign : campaigns_) {
        if (stage < campaign.arrivals.size() && campaign.arrivals[stage].reached) {
            sum += read(campaign.arrivals[stage]);
            ++count;
        }
    }
    return count > 0 ? sum / count : std::numeric_limits<double>::quiet_NaN();
}

// Divides the sums, so campaigns weigh by their number of fights. One win in 1 battle and one in 9
// give 2 / 10 = 20 %, not the mean of 100 % and 11 %.
template <class Part, class Whole>
double CampaignTable::FightRatio(std::size_t stage, Part part, Whole whole) const {
    double parts = 0;
    double wholes = 0;
    for (const auto& campaign : campaigns_) {
        if (stage < campaign.fights.size()) {
            parts += static_cast<double>(part(campaign.fights[stage]));
            wholes += static_cast<double>(whole(campaign.fights[stage]));
        }
    }
    return wholes > 0 ? parts / wholes : std::numeric_limits<double>::quiet_NaN();
}

double CampaignTable::WinRate(std::size_t stage) const {
    return FightRatio(
        stage, [](const StageFights& f) { return f.wins; }, [](const StageFights& f) { return f.battles; });
}

// Divided by wins and not by battles, so defeats do not lower the figure.
double CampaignTable::MeanWinGold(std::size_t stage) const {
    return FightRatio(
        stage, [](const StageFights& f) { return f.goldWon; }, [](const StageFights& f) { return f.wins; });
}

void CampaignTable::PrintStages(std::ostream& out) const {
    out << "stage counts battles  days castle enemy strength/pt deckValue deckLv rares  wh mine temp deck "
           "chat"
           "     gold wood cardPrice winRate\n";
    for (std::size_t stage = 0; stage < stages_.size(); ++stage) {
        const auto mean = [&](auto read) { return MeanArrival(stage, read); };
        char line[320];
        // The widths follow the heading printed above; a new column needs a change in both and in
        // the order of the arguments.
        std::snprintf(
            line, sizeof line,
            "%5zu %6.0f %7.0f %5.1f %6.1f %5.1f %12.1f %9.1f %6.1f %5.1f %3.1f %4.1f %4.1f %4.1f %4.1f "
            "%8.0f %4.1f %9.0f %6.0f%%\n",
            stage, mean([](const StageArrival& a) { return static_cast<double>(a.attackCounts); }),
            mean([](const StageArrival& a) { return static_cast<double>(a.battles); }),
            mean([](const StageArrival& a) { return a.days; }),
            mean([](const StageArrival& a) { return static_cast<double>(a.castleLevel); }),
            stages_[stage].castleLevel, stages_[stage].strengthPerPoint,
            mean([](const StageArrival& a) { return a.deckValue; }), mean([](const StageArrival& a) {
                // The mean level within one deck; MeanArrival then averages it over the campaigns.
                // An empty deck counts as 0 and avoids a division by zero.
                double sum = 0;
                for (const auto& card : a.deck) {
                    sum += card.level;
                }
                return a.deck.empty() ? 0.0 : sum / static_cast<double>(a.deck.size());
            }),
            mean([](const StageArrival& a) { return static_cast<double>(a.rareCards); }),
            mean([](const StageArrival& a) { return static_cast<double>(a.buildingLevels[0]); }),
            mean([](const StageArrival& a) { return static_cast<double>(a.buildingLevels[1]); }),
            mean([](const StageArrival& a) { return static_cast<double>(a.buildingLevels[2]); }),
            mean([](const StageArrival& a) { return static_cast<double>(a.buildingLevels[3]); }),
            mean([](const StageArrival& a) { return static_cast<double>(a.buildingLevels[4]); }),
            mean([](const StageArrival& a) { return static_cast<double>(a.gold); }),
            mean([](const StageArrival& a) { return static_cast<double>(a.wood); }),
            mean([](const StageArrival& a) { return static_cast<double>(a.basicCardPrice); }),
            100 * WinRate(stage));
        out << line;
    }
}

bool CampaignTable::PrintGoals(std::ostream& out) const {
    // Goals are joined with &=, which does not short-circuit, so every goal is printed even after
    // one is unmet.
    bool all = true;
    const std::size_t last = stages_.empty() ? 0 : stages_.size() - 1;

    int decks = 0;
    int withRares = 0;
    for (const auto& campaign : campaigns_) {
        for (std::size_t stage = RareDeckStage; stage < campaign.arrivals.size(); ++stage) {
            if (campaign.arrivals[stage].reached) {
                // Counts arrivals, so one campaign adds a deck for each stage it reached from 40
                // on.
                ++decks;
                withRares += campaign.arrivals[stage].rareCards > 0 ? 1 : 0;
            }
        }
    }
    // With no deck to look at, the goal is unmet.
    all &= Report(out, "best deck from stage 40 holds rares or super-rares",
                  Format("%.0f of %.0f decks", withRares, decks), decks > 0 && withRares == decks);

    std::map<std::pair<int, int>, int> lateLevels;
    int worstLag = 0;
    int late = 0;
    int levels = 0;
    for (const auto& campaign : campaigns_) {
        // A level never paid counts as paid at the last frontier.
        for (const auto* list : {&campaign.purchases, &campaign.unpaid}) {
            for (const auto& purchase : *list) {
                // A level that asks for stage 12 and is paid at 15 has a lag of 3 and is on time;
                // paid at 16 it is late. Paying early gives a negative lag, which leaves the worst
                // at 0.
                const int lag = purchase.paidAtStage - purchase.needStage;
                worstLag = std::max(worstLag, lag);
                if (lag > BuildingStages) {
                    // A new entry starts at 0 and keeps the largest lag of this level over all
                    // campaigns, while late counts every case. The count can therefore exceed the
                    // lines printed below.
                    auto& worst = lateLevels[{purchase.kind, purchase.level}];
                    worst = std::max(worst, lag);
                    ++late;
                }
                ++levels;
            }
        }
    }
    all &=
        Report(out, "every building level paid within 3 stages of its stage",
               Format("worst %.0f stages late; %.0f of %.0f levels late", worstLag, late, levels), late == 0);
    for (const auto& [level, stages] : lateLevels) {
        out << "        late: " << Building::KindName(static_cast<Building::Kind>(level.first)) << " level "
            << level.second << " (" << stages << " stages at worst)\n";
    }

    double fall = 0;
    double rise = 0;
    double bossRise = std::numeric_limits<double>::infinity();
    for (std::size_t stage = 1; stage < stages_.size(); ++stage) {
        const double before = stages_[stage - 1].strengthPerPoint;
        // A stage before without strength gives a ratio of 1, which counts as no change and avoids
        // a division by zero.
        const double ratio = before > 0 ? stages_[stage].strengthPerPoint / before : 1;
        // Boss stages have their own goal, and the stage after one is compared with nothing, as a
        // drop from the boss is no fall between ordinary stages. With strengths 100, 115 for a
        // boss and 105, only the 1.15 is used.
        if (IsBossStage(static_cast<int>(stage))) {
            bossRise = std::min(bossRise, ratio);
        } else if (!IsBossStage(static_cast<int>(stage) - 1)) {
            fall = std::max(fall, 1 - ratio);
            rise = std::max(rise, ratio - 1);
        }
    }
    // fall starts at 0 and only grows, so any drop at all breaks the goal. The small margin on the
    // rise absorbs rounding in the division.
    all &= Report(out, "enemy strength per point never falls between ordinary stages, rises at most 20 %",
                  Format("largest fall %.1f %%, largest rise %.1f %%", 100 * fall, 100 * rise),
                  fall <= 0 && rise <= MaxRise - 1 + 1e-9);
    all &= Report(out, "a boss stage at least 10 % above the stage before",
                  Format("smallest boss rise %.1f %%", 100 * (bossRise - 1)), bossRise >= BossRise - 1e-9);

    int worstGap = 0;
    for (const auto& campaign : campaigns_) {
        for (std::size_t stage = FirstKeepUpStage; stage < campaign.arrivals.size(); ++stage) {
            if (campaign.arrivals[stage].reached) {
                // The enemy's mean level is rounded to the nearest whole: 7.5 becomes 8, and a
                // player at level 5 has a gap of 3, just within the goal. A player ahead gives a
                // negative gap, which does not count. Every stage reached must have an entry in
                // stages_.
                const int gap =
                    static_cast<int>(stages_[stage].castleLevel + 0.5) - campaign.arrivals[stage].castleLevel;
                worstGap = std::max(worstGap, gap);
            }
        }
    }
    all &= Report(out, "player's castle within 3 levels of the enemy's from stage 10",
                  Format("worst gap %.0f levels", worstGap), worstGap <= KeepUpLevels);

    double worstPrice = 0;
    for (std::size_t stage = 0; stage < stages_.size(); ++stage) {
        const double winGold = MeanWinGold(stage);
        const double price =
            MeanArrival(stage, [](const StageArrival& a) { return static_cast<double>(a.basicCardPrice); });
        // NaN is unequal to itself, so this skips stages without an arrival, and the first test
        // skips those without gold from wins. A price of 300 against 200 gold per win gives 300 /
        // 400 = 0.75.
        if (winGold > 0 && price == price) {
            worstPrice = std::max(worstPrice, price / (2 * winGold));
        }
    }
    all &= Report(out, "a basic card costs at most the gold of two wins at every stage",
                  Format("worst price / two wins %.2f", worstPrice), worstPrice <= 1);

    double fewest = std::numeric_limits<double>::infinity();
    double most = 0;
    double sum = 0;
    int finished = 0;
    for (const auto& campaign : campaigns_) {
        // An unfinished campaign counts as endless: it cannot become the fewest days, and it makes
        // the most infinite. Its days so far still enter the mean, but the goal also asks that all
        // campaigns finished.
        fewest =
            std::min(fewest, campaign.finished ? campaign.days : std::numeric_limits<double>::infinity());
        most = std::max(most, campaign.finished ? campaign.days : std::numeric_limits<double>::infinity());
        sum += campaign.days;
        finished += campaign.finished ? 1 : 0;
    }
    const double meanDays = campaigns_.empty() ? 0 : sum / static_cast<double>(campaigns_.size());
    all &=
        Report(out, "the campaign takes 30-60 days at the model's attack counts (mean over the seeds)",
               Format("%.1f to %.1f days, mean %.1f", fewest, most, meanDays) + ", " +
                   std::to_string(finished) + " of " + std::to_string(campaigns_.size()) + " finished",
               finished == static_cast<int>(campaigns_.size()) && meanDays >= MinDays && meanDays <= MaxDays);

    int longest = 0;
    int run = 0;
    for (std::size_t stage = 0; stage <= last; ++stage) {
        const double rate = WinRate(stage);
        // A stage without battles has a NaN rate and ends the run, just as a rate of 30 % or more
        // does. Rates of 20 %, 25 %, none and 10 % give a longest run of 2.
        run = rate == rate && rate < LowWinRate ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    all &= Report(out, "no more than 5 stages in a row with a win rate under 30 %",
                  Format("longest run %.0f stages", longest), longest <= LowWinStages);
    return all;
}

} // namespace tools::balance
