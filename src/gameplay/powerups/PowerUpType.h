#pragma once

namespace Driftwood {

/// The value is also the stock's key in the savegame.
enum class PowerUpType { Revert, Shuffle, Bomb, MatchBarExtension };

} // namespace Driftwood
