#pragma once

#include "platform/core/RandomSource.h"

#include <vector>

namespace Driftwood {

class IMatchBarModel;
class ITileModel;

/// Picks tiles as a careful player would, knowing no more than the screen shows.
///
/// It sees where every tile lies, but what a tile is only while at least half of it is uncovered, and never the face
/// of a mystery tile. It goes for the triple that takes the least digging, and carries ice or a frozen tile along when
/// that triple will break it.
///
/// People slip, so it can be made to: with probability `mistakes` a tap forgets the plan and takes a free tile that
/// matches the most tiles in the bar.
class Strategy {
public:
    /// The seed breaks ties and decides which taps slip.
    explicit Strategy(uint64_t seed, float mistakes = 0) : _random(seed), _mistakes(mistakes) {}

    /// An uncovered tile; null if the board is empty.
    ITileModel* Choose(const std::vector<ITileModel*>& board, const IMatchBarModel& bar, bool iceIsTheGoal);

private:
    RandomSource _random;
    float _mistakes;
};

} // namespace Driftwood
