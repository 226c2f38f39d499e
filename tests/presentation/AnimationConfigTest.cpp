/*
 * Checks the particle counts of a default config at both ends of every step, where an off-by-one
 * would show.
 */
#include "presentation/config/IAnimationConfig.h"

#include <gtest/gtest.h>

namespace Driftwood {

TEST(AnimationConfig, IconCountsGrowInSteps) {
    const struct {
        int From, To, Coins;
    } steps[] = {{-5, 9, 1},    {10, 40, 2},    {41, 80, 3},     {81, 100, 4},     {101, 260, 5},
                 {261, 600, 6}, {601, 1400, 7}, {1401, 3000, 8}, {3001, 6200, 12}, {6201, 1'000'000, 14}};
    const IAnimationConfig config;
    for (const auto& [from, to, coins] : steps) {
        for (const int amount : {from, to}) {
            EXPECT_EQ(config.GetCoinParticleAmount(amount), coins) << amount;
            // Below 10 the amount passes through unchanged, even -5; from 10 on it is the coin
            // count plus 10, so 10 gives 12.
            EXPECT_EQ(config.GetGeneralParticleAmount(amount), amount < 10 ? amount : coins + 10) << amount;
        }
    }
}

} // namespace Driftwood
