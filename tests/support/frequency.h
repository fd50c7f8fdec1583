// Judging a table's rows by many seeded draws. Each row's count is compared
// with its table share by a bound derived from the sample size: 4.5 standard
// deviations of a binomial count. With the sample sizes the tests use, one
// percentage point is at least twice that bound on any row, so a bound moved
// by a single point (which shifts two neighbouring rows by a point each)
// fails, while a correct table passes.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>

namespace test {

inline constexpr double FREQUENCY_SIGMAS = 4.5;

// `counts[i]` draws landed on row i out of `draws`; the row's share is
// `percent[i]` percent. `name(i)` names a row in a failure.
template <typename Name>
void expect_shares(std::span<const long> counts, std::span<const double> percent, long draws, Name name) {
    ASSERT_EQ(counts.size(), percent.size());
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const double p = percent[i] / 100.0;
        const double expected = p * static_cast<double>(draws);
        const double sigma = std::sqrt(static_cast<double>(draws) * p * (1.0 - p));
        const double slack = FREQUENCY_SIGMAS * sigma + 0.5;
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

}  // namespace test
