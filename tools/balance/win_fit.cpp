/*
 * Fits and evaluates a logistic curve that turns a battle's two figures into a chance of winning.
 * Fit builds a gradient and a 3x3 matrix from all samples, lets Solve find the step, and repeats;
 * Chance is both the curve being fitted and the one LogLoss and Accuracy measure.
 */
#include "tools/balance/win_fit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tools::balance {

namespace {

constexpr int NewtonSteps = 50;
constexpr double Ridge = 1e-3;
// One threshold for three uses: the smallest pivot, the least sample weight, and the distance kept
// from chances 0 and 1.
constexpr double Floor = 1e-9;

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

// The order must match WinFit's fields (bias, log ratio, castle level), since Fit pours the
// weights straight into them.
Vector FeaturesOf(const FitSample& sample) {
    return {1.0, sample.logValueRatio, static_cast<double>(sample.castleLevelGap)};
}

// Solves m x = v by Gaussian elimination with partial pivoting; a singular system gives zeros.
Vector Solve(Matrix m, Vector v) {
    for (std::size_t col = 0; col < 3; ++col) {
        std::size_t pivot = col;
        for (std::size_t row = col + 1; row < 3; ++row) {
            if (std::abs(m[row][col]) > std::abs(m[pivot][col])) {
                pivot = row;
            }
        }
        // The right-hand side has to swap along with the row, or the equations would no longer
        // match their results.
        std::swap(m[col], m[pivot]);
        std::swap(v[col], v[pivot]);
        if (std::abs(m[col][col]) < Floor) {
            return {0, 0, 0};
        }
        for (std::size_t row = col + 1; row < 3; ++row) {
            const double factor = m[row][col] / m[col][col];
            for (std::size_t k = col; k < 3; ++k) {
                m[row][k] -= factor * m[col][k];
            }
            v[row] -= factor * v[col];
        }
    }
    Vector x{};
    // Back substitution runs from the last unknown up, so each x[k] it subtracts is already known.
    // The index is unsigned, hence the test before the decrement.
    for (std::size_t i = 3; i-- > 0;) {
        double sum = v[i];
        for (std::size_t k = i + 1; k < 3; ++k) {
            sum -= m[i][k] * x[k];
        }
        x[i] = sum / m[i][i];
    }
    return x;
}

} // namespace

// With the default figures, a log ratio of 0.5 and a gap of -2 give z = 4 * 0.5 - 0.3 * 2 = 1.4, a
// chance of about 0.80.
double WinFit::Chance(double logValueRatio, int castleLevelGap) const {
    const double z = bias + perLogRatio * logValueRatio + perCastleLevel * castleLevelGap;
    return 1.0 / (1.0 + std::exp(-z));
}

double WinFit::LogLoss(const std::vector<FitSample>& samples) const {
    double sum = 0;
    for (const auto& sample : samples) {
        // The clamp keeps the logarithm finite when the curve is certain of the wrong result.
        const double p = std::clamp(Chance(sample.logValueRatio, sample.castleLevelGap), Floor, 1 - Floor);
        sum -= sample.won ? std::log(p) : std::log(1 - p);
    }
    return samples.empty() ? 0 : sum / static_cast<double>(samples.size());
}

double WinFit::Accuracy(const std::vector<FitSample>& samples) const {
    const auto right = std::ranges::count_if(samples, [this](const FitSample& sample) {
        // A chance of exactly one half counts as a predicted loss.
        return (Chance(sample.logValueRatio, sample.castleLevelGap) > 0.5) == sample.won;
    });
    return samples.empty() ? 0 : static_cast<double>(right) / static_cast<double>(samples.size());
}

// Starts from zero weights, not the struct's defaults, so an empty sample list returns a flat
// curve with a chance of 0.5 everywhere.
WinFit WinFit::Fit(const std::vector<FitSample>& samples) {
    Vector w{0, 0, 0};
    for (int step = 0; step < NewtonSteps; ++step) {
        // The ridge pulls each weight towards zero; if every sample were won, the bias would
        // otherwise grow without limit.
        Vector gradient{-Ridge * w[0], -Ridge * w[1], -Ridge * w[2]};
        Matrix hessian{};
        for (std::size_t i = 0; i < 3; ++i) {
            hessian[i][i] = Ridge;
        }
        for (const auto& sample : samples) {
            const Vector x = FeaturesOf(sample);
            const double p = WinFit{w[0], w[1], w[2]}.Chance(sample.logValueRatio, sample.castleLevelGap);
            const double weight = std::max(p * (1 - p), Floor);
            for (std::size_t i = 0; i < 3; ++i) {
                gradient[i] += ((sample.won ? 1.0 : 0.0) - p) * x[i];
                for (std::size_t k = 0; k < 3; ++k) {
                    hessian[i][k] += weight * x[i] * x[k];
                }
            }
        }
        const Vector delta = Solve(hessian, gradient);
        for (std::size_t i = 0; i < 3; ++i) {
            w[i] += delta[i];
        }
    }
    return {w[0], w[1], w[2]};
}

} // namespace tools::balance
