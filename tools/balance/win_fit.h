#pragma once

#include <vector>

namespace tools::balance {

// One simulated battle as the fit sees it: the log of the deck's value per summon point over the
// enemy castle's strength per point, the castle level gap (player minus enemy) and the result.
struct FitSample {
    double logValueRatio = 0;
    int castleLevelGap = 0;
    bool won = false;
};

// The chance of a win as a logistic curve over the two figures of a battle.
struct WinFit {
    double bias = 0;
    double perLogRatio = 4;
    double perCastleLevel = 0.3;

    double Chance(double logValueRatio, int castleLevelGap) const;
    // The mean log-loss and the share of results the fit calls right (chance above one half).
    double LogLoss(const std::vector<FitSample>& samples) const;
    double Accuracy(const std::vector<FitSample>& samples) const;

    // The maximum-likelihood curve, by Newton steps (with a small ridge so lopsided samples converge).
    static WinFit Fit(const std::vector<FitSample>& samples);
};

} // namespace tools::balance
