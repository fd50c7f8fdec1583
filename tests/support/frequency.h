// Judging a table's rows by many seeded draws. Each row's count is compared
// with its table share by a bound derived from the sample size: 4.5 standard
// deviations of a binomial count. With the sample sizes the tests use, one
// percentage point is at least twice that bound on any row, so a bound moved
// by a single point (which shifts two neighbouring rows by a point each)
// fails, while a correct table passes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace test {

inline constexpr double FREQUENCY_SIGMAS = 4.5;

// `counts[i]` draws landed on row i out of `draws`; the row's share is
// `percent[i]` percent. `name(i)` names a row in a failure.
// How far a count may stray from `draws` times `percent` percent.
inline double share_slack(double percent, long draws) {
    const double p = percent / 100.0;
    return FREQUENCY_SIGMAS * std::sqrt(static_cast<double>(draws) * p * (1.0 - p)) + 0.5;
}

// The largest of |count - expected| / slack over the rows: above 1, the
// rows fail expect_shares.
inline double worst_share_excess(std::span<const long> counts, std::span<const double> percent, long draws) {
    double worst = 0.0;
    for (std::size_t i = 0; i < counts.size() && i < percent.size(); ++i) {
        const double expected = percent[i] / 100.0 * static_cast<double>(draws);
        worst = std::max(worst, std::abs(static_cast<double>(counts[i]) - expected) / share_slack(percent[i], draws));
    }
    return worst;
}

template <typename Name>
void expect_shares(std::span<const long> counts, std::span<const double> percent, long draws, Name name) {
    ASSERT_EQ(counts.size(), percent.size());
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const double expected = percent[i] / 100.0 * static_cast<double>(draws);
        const double slack = share_slack(percent[i], draws);
        EXPECT_NEAR(static_cast<double>(counts[i]), expected, slack)
            << name(i) << ": " << 100.0 * static_cast<double>(counts[i]) / static_cast<double>(draws)
            << "% where the table gives " << percent[i] << "%";
    }
}

// The shares of a cumulative percentile table (bounds rising to 100).
template <typename Bounds>
std::vector<double> shares_of(const Bounds& bounds) {
    std::vector<double> out;
    int previous = 0;
    for (auto b : bounds) {
        out.push_back(static_cast<double>(static_cast<int>(b) - previous));
        previous = static_cast<int>(b);
    }
    return out;
}

// Serial tests: whether consecutive draws are independent of each other.
// `below(n)` draws 0 to n - 1 as the program's random_below does. A tally
// holds the counts of its cells, each cell's share in percent and the number
// of trials, for expect_shares.
struct SerialTally {
    std::vector<long> counts;
    std::vector<double> percent;
    long trials = 0;
};

// `trials` sums of `dice` consecutive dice of `sides` (cell k: the sum
// dice + k), against the shares the dice give when independent.
template <typename Below>
SerialTally tally_sums(Below below, int dice, int sides, long trials) {
    std::vector<double> ways{1.0};
    for (int n = 0; n < dice; ++n) {
        std::vector<double> next(ways.size() + static_cast<std::size_t>(sides) - 1, 0.0);
        for (std::size_t i = 0; i < ways.size(); ++i) {
            for (int f = 0; f < sides; ++f) next[i + static_cast<std::size_t>(f)] += ways[i] / sides;
        }
        ways = next;
    }
    SerialTally t;
    t.trials = trials;
    t.counts.assign(ways.size(), 0);
    for (double w : ways) t.percent.push_back(100.0 * w);
    for (long k = 0; k < trials; ++k) {
        int sum = 0;
        for (int n = 0; n < dice; ++n) sum += below(sides);
        ++t.counts[static_cast<std::size_t>(sum)];
    }
    return t;
}

// `trials` pairs of consecutive dice of `sides` (cell first * sides +
// second), every pair equally likely when the draws are independent.
template <typename Below>
SerialTally tally_pairs(Below below, int sides, long trials) {
    SerialTally t;
    t.trials = trials;
    const std::size_t cells = static_cast<std::size_t>(sides) * static_cast<std::size_t>(sides);
    t.counts.assign(cells, 0);
    t.percent.assign(cells, 100.0 / static_cast<double>(cells));
    for (long k = 0; k < trials; ++k) {
        const int first = below(sides);
        ++t.counts[static_cast<std::size_t>(first * sides + below(sides))];
    }
    return t;
}

// The chi-square statistic of a tally, as standard deviations of its
// distribution (the Wilson-Hilferty normal form): near 0 for fair draws,
// far above for cells that stray too far, far below for cells too even, as
// when draws run through a short period over and over.
inline double chi_square_sigmas(const SerialTally& t) {
    double chi = 0.0;
    for (std::size_t i = 0; i < t.counts.size(); ++i) {
        const double expected = t.percent[i] / 100.0 * static_cast<double>(t.trials);
        const double d = static_cast<double>(t.counts[i]) - expected;
        chi += d * d / expected;
    }
    const double k = static_cast<double>(t.counts.size() - 1);
    const double spread = 2.0 / (9.0 * k);
    return (std::cbrt(chi / k) - (1.0 - spread)) / std::sqrt(spread);
}

// Each cell within the suite's bound, and the cells together neither too
// far from their shares nor too close to them.
inline void expect_serial(const SerialTally& t) {
    expect_shares(t.counts, t.percent, t.trials, [](std::size_t cell) { return "cell " + std::to_string(cell); });
    EXPECT_LT(std::abs(chi_square_sigmas(t)), FREQUENCY_SIGMAS) << "chi-square off by " << chi_square_sigmas(t)
                                                                << " standard deviations";
}

}  // namespace test
