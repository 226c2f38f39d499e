#pragma once

#include "platform/reactive/Stream.h"

#include <functional>

namespace Driftwood {

enum class LevelFailReason;

/// The two chances, in each run of a level, to play on after a loss.
class IReviveModel {
public:
    virtual ~IReviveModel() = default;

    /// A revive is left, and its bomb would find something to pick.
    virtual bool CanRevive() const = 0;
    /// Opens the offer. The level stays undecided until the player revives, or refuses and `onRefused` runs.
    virtual void TryMakeOffer(LevelFailReason reason, std::function<void()> onRefused) = 0;
    virtual const Stream<LevelFailReason>& TriggerOffer() const = 0;
    /// Only the first revive can be had for a video.
    virtual bool CanReviveForAd() const = 0;
    /// These two only while a revive is left.
    virtual bool CanAfford() const = 0;
    virtual double Price() const = 0;
    /// Charges the price unless `withAd`, without looking at the balance, and sets the bomb off.
    virtual void Revive(bool withAd) = 0;
    virtual void Refuse() = 0;
};

} // namespace Driftwood
