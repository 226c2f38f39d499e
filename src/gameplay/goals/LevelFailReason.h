/*
 * Tells why a level was lost, which also decides whether a revive may be offered.
 */
#pragma once

namespace Driftwood {

enum class LevelFailReason { MatchBarFull, IceTilesLeft, NoMoreMoves, BombExploded };

} // namespace Driftwood
