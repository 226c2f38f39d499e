#pragma once

#include "platform/tasks/Task.h"

namespace Driftwood {

class SagaMapLevelView;

class ISagaLevelAnimator {
public:
    virtual ~ISagaLevelAnimator() = default;

    /// At its end the node glows and can be tapped.
    virtual Task<> AnimateLevelUnlock(SagaMapLevelView& unlockedLevelView, int level) = 0;
};

} // namespace Driftwood
