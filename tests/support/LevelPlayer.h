#pragma once

#include "support/Game.h"

namespace Driftwood {

/// Each plays the running level by taps until its panel has opened, and throws if the level ends the other way.
/// They know plain tiles only.

/// Always digs for the nearest triple.
void WinLevel(Game& game, int framesPerTurn = 30);
/// Fills the bar, up to the revive offer.
void FillMatchBar(Game& game);
/// Fills the bar, and refuses the revive.
void LoseLevel(Game& game);

} // namespace Driftwood
