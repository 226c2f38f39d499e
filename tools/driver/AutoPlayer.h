#pragma once

#include "driver/Driver.h"
#include "driver/Strategy.h"

namespace Driftwood {

class ITutorialModel;

/// Plays the running level by taps, one every 0.8 s. It does what a tutorial asks, and otherwise uses no power-up.
class AutoPlayer {
public:
    /// Of its taps, the share `mistakes` slips: see Strategy.
    AutoPlayer(Driver& driver, uint64_t seed, float mistakes = 0) : _driver(driver), _strategy(seed, mistakes) {}

    /// Taps and waits until the next tap is due; waits only a moment if there is nothing to tap yet.
    void TakeTurn();

private:
    std::optional<Vec2> NextTap();
    std::optional<Vec2> ChosenTile();
    std::optional<Vec2> TapAskedBy(const ITutorialModel& tutorial);

    Driver& _driver;
    Strategy _strategy;
};

} // namespace Driftwood
