/*
 * Converts a reward amount into a number of icons, through a table of steps for coins and a
 * formula on top of it for everything else.
 */
#include "presentation/config/IAnimationConfig.h"

namespace Driftwood {

int IAnimationConfig::GetCoinParticleAmount(int amount) const {
    constexpr struct {
        int UpTo;
        int Icons;
    } KSteps[] = {{9, 1}, {40, 2}, {80, 3}, {100, 4}, {260, 5}, {600, 6}, {1400, 7}, {3000, 8}, {6200, 12}};
    // The bounds must stay ascending, since the first one that fits wins: 40 gives 2 and 41 gives
    // 3. Zero and negative amounts fall into the first step and give 1.
    for (const auto& step : KSteps)
        if (amount <= step.UpTo) return step.Icons;
    return 14;
}

int IAnimationConfig::GetGeneralParticleAmount(int amount) const {
    // The count jumps at ten: 9 gives 9, but 10 gives 2 + 10 = 12.
    return amount < 10 ? amount : GetCoinParticleAmount(amount) + 10;
}

} // namespace Driftwood
