#pragma once

#include "platform/tasks/Task.h"

namespace Driftwood {

class IStarProgressTutorialModel {
public:
    virtual ~IStarProgressTutorialModel() = default;

    /// The castaway explains the star track. It counts as seen only after the last page.
    virtual Task<> ShowTutorial() = 0;
};

} // namespace Driftwood
