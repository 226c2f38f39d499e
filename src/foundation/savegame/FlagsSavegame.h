/*
 * Keeps three yes-or-no facts, which are all false in a new game.
 */
#pragma once

namespace Driftwood {

struct FlagsSavegame {
    static FlagsSavegame Create() { return {}; }

    bool IntroAnimationPlayed = false;
    bool RateUsTriggered = false;
    bool RateUsReviewTriggered = false;
};

} // namespace Driftwood
