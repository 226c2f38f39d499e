#pragma once

#include "economy/items/ItemDto.h"
#include "gameplay/powerups/PowerUpType.h"
#include "platform/core/OrderedMap.h"
#include "platform/reactive/Property.h"

namespace Driftwood {

/// How the player may use a power-up at the moment.
enum class PowerUpMode { ForceDisabled, Available, AvailableForCoins, AvailableForAd, AvailableForFree, Undiscovered };

/// One power-up of the running level, as its button sees it.
class IPowerUpModel {
public:
    virtual ~IPowerUpModel() = default;

    /// The stock.
    virtual const ReadOnlyProperty<int>& Amount() const = 0;
    /// Uses it, after buying it if the mode says so. Without the coins, the shop opens instead.
    virtual void Execute() = 0;
    virtual PowerUpType Type() const = 0;
    virtual const ReadOnlyProperty<PowerUpMode>& Mode() const = 0;
    /// Whether its effect has anything to act on.
    virtual const ReadOnlyProperty<bool>& CanExecute() const = 0;
    virtual const ItemDto& Price() const = 0;
    /// Asks for the button's animation. The effect waits for that to give the animation service's signal.
    virtual const Stream<>& OnAnimationStartTrigger() const = 0;
};

class IPowerUpModelPool {
public:
    virtual ~IPowerUpModelPool() = default;

    virtual const OrderedMap<PowerUpType, IPowerUpModel*>& PowerUps() const = 0;
};

} // namespace Driftwood
