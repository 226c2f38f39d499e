/*
 * Reads and writes the one-time flags straight in the savegame object, keeping no copy, so a
 * getter sees a change as soon as the setter returns. The setters assign the field and do nothing
 * more: none of them asks for a save.
 */
#pragma once

#include "foundation/savegame/FlagsSavegame.h"
#include "levelflow/flags/IFlagsPersistence.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class FlagsPersistence final : public Implements<IFlagsPersistence> {
public:
    explicit FlagsPersistence(FlagsSavegame& savegame) : _savegame(savegame) {}

    bool RateUsTriggered() const override { return _savegame.RateUsTriggered; }
    void SetRateUsTriggered(bool triggered) override { _savegame.RateUsTriggered = triggered; }
    bool RateUsReviewTriggered() const override { return _savegame.RateUsReviewTriggered; }
    void SetRateUsReviewTriggered(bool triggered) override { _savegame.RateUsReviewTriggered = triggered; }
    bool IntroAnimationPlayed() const override { return _savegame.IntroAnimationPlayed; }
    void SetIntroAnimationPlayed(bool played) override { _savegame.IntroAnimationPlayed = played; }

private:
    // Not owned; it must outlive this object.
    FlagsSavegame& _savegame;
};

} // namespace Driftwood
