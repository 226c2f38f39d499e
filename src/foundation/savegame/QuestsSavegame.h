#pragma once

#include "platform/core/OrderedMap.h"

namespace Driftwood {

struct QuestsSavegame {
    static QuestsSavegame Create() { return {}; }

    /// The id of the current quest; -1 before the first has started.
    int Current = -1;
    /// By resource number.
    OrderedMap<int, int> ResourcesCollected;
    /// What each level can still yield, by level number. The order of the entries is seen in the game.
    OrderedMap<int, int> LevelResourceStash;
    bool IsComplete = false;
    bool ResourcesGatheredBeforeTargetLevel = false;
    /// The index of the chosen decoration, by quest id.
    OrderedMap<int, int> LevelAppliedDecorations;
};

} // namespace Driftwood
