#pragma once

#include "platform/core/OrderedMap.h"
#include "tutorials/progress/ITutorialLevelInfoModel.h"

namespace Driftwood {

/// A tutorial counts as done once its level, or a later one, has been won, whether or not it was ever shown.
class ITutorialLevelInfoModelPool {
public:
    virtual ~ITutorialLevelInfoModelPool() = default;

    /// One for each level tutorial, in the configuration's order.
    virtual const OrderedMap<TutorialId, ITutorialLevelInfoModel*>& Models() const = 0;
};

} // namespace Driftwood
