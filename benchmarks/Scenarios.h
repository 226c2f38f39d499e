#pragma once

#include "Measures.h"

/// Each needs a new process, because launch time and peak memory are those of the process.
namespace Driftwood::Scenarios {

/// A bare SDL loop: a full-screen picture and 400 blended sprites of 64 pixels, at 540x960.
Figures Floor();
/// The level with the most tiles, with a tap every third of a second.
Figures Board();
/// The map, dragged to and fro under the fog.
Figures Map();
/// The shop, scrolled over the blurred level with the most tiles.
Figures Shop();
/// The player's own loop, with its sound and its data folder: launched, then minimised.
Figures Window();

} // namespace Driftwood::Scenarios
