/*
 * Lets code ask about and record one-time events without knowing how they are stored. Each setter
 * takes a bool, so a flag can be cleared as well as set.
 */
#pragma once

namespace Driftwood {

/// What happens only once in a savegame.
class IFlagsPersistence {
public:
    virtual ~IFlagsPersistence() = default;

    virtual bool RateUsTriggered() const = 0;
    virtual void SetRateUsTriggered(bool triggered) = 0;
    virtual bool RateUsReviewTriggered() const = 0;
    virtual void SetRateUsReviewTriggered(bool triggered) = 0;
    virtual bool IntroAnimationPlayed() const = 0;
    virtual void SetIntroAnimationPlayed(bool played) = 0;
};

} // namespace Driftwood
