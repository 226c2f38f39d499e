#pragma once

#include "platform/core/OrderedMap.h"

namespace Driftwood {

struct TutorialSavegame {
    static TutorialSavegame Create() { return {}; }

    /// By tutorial id. One that is absent has not been finished.
    OrderedMap<int, bool> TutorialProgress;
    bool MatchBarTutorialComplete = false;
};

} // namespace Driftwood
