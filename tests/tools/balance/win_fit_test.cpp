/*
 * Checks that WinFit::Fit finds a known curve again from battles drawn from it, and that it stays
 * finite when the samples hold no defeat. The random engine has a fixed seed.
 */
#include "tools/balance/win_fit.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

using tools::balance::FitSample;
using tools::balance::WinFit;

TEST(WinFitTest, TheFitFindsTheCurveTheBattlesWereDrawnFrom) {
    const WinFit truth{0.5, 5.0, 0.3};
    std::mt19937 random(3);
    std::vector<FitSample> samples;
    for (int i = 0; i < 4000; ++i) {
        const double ratio = std::uniform_real_distribution<double>(-0.6, 0.6)(random);
        const int gap = std::uniform_int_distribution<int>(-3, 3)(random);
        // A uniform draw from 0 to 1 falls below the true chance just that often, so wins follow
        // the curve.
        const bool won = std::uniform_real_distribution<double>(0, 1)(random) < truth.Chance(ratio, gap);
        samples.push_back({ratio, gap, won});
    }
    const WinFit fit = WinFit::Fit(samples);
    EXPECT_NEAR(fit.bias, truth.bias, 0.15);
    EXPECT_NEAR(fit.perLogRatio, truth.perLogRatio, 0.5);
    EXPECT_NEAR(fit.perCastleLevel, truth.perCastleLevel, 0.06);
    EXPECT_LE(fit.LogLoss(samples), truth.LogLoss(samples) + 1e-6) << "the fit is the most likely curve";
    EXPECT_GT(fit.Accuracy(samples), 0.6);
}

TEST(WinFitTest, BattlesAllWonOrAllLostStillGiveAFiniteCurve) {
    // Without a single defeat, the likeliest curve would run off to infinity, so the fit needs
    // something that holds it back.
    const std::vector<FitSample> won{{0.1, 0, true}, {-0.2, 1, true}, {0.3, -1, true}};
    const WinFit fit = WinFit::Fit(won);
    EXPECT_TRUE(std::isfinite(fit.bias) && std::isfinite(fit.perLogRatio) &&
                std::isfinite(fit.perCastleLevel));
    EXPECT_GT(fit.Chance(0, 0), 0.9);
    EXPECT_DOUBLE_EQ(WinFit{}.Chance(0, 0), 0.5);
}

} // namespace
