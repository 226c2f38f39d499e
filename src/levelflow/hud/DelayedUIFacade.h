/*
 * Bundles the star, coin and energy counters of the HUD, so that code handing out rewards can take
 * one dependency instead of three. It owns none of them, and its const getters still return
 * counters that can be changed.
 */
#pragma once

#include "levelflow/hud/IHudCoinModel.h"
#include "levelflow/hud/IHudEnergyModel.h"
#include "levelflow/hud/IHudStarModel.h"

namespace Driftwood {

/// The counters that flying rewards count up.
class DelayedUIFacade {
public:
    DelayedUIFacade(IHudStarModel& star, IHudCoinModel& coin, IHudEnergyModel& energy)
        : _star(star), _coin(coin), _energy(energy) {}

    IHudStarModel& Star() const { return _star; }
    IHudCoinModel& Coin() const { return _coin; }
    IHudEnergyModel& Energy() const { return _energy; }

private:
    IHudStarModel& _star;
    IHudCoinModel& _coin;
    IHudEnergyModel& _energy;
};

} // namespace Driftwood
