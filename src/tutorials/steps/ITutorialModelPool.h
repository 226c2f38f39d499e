#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/reactive/Property.h"
#include "tutorials/steps/ITutorialModel.h"

namespace Driftwood {

/// All tutorials of the gameplay scene. They use the power-ups, so a power-up takes this pool as a Lazy.
class ITutorialModelPool {
public:
    virtual ~ITutorialModelPool() = default;

    /// The one that started last; null before the first start and after Clear().
    virtual const ReadOnlyProperty<ITutorialModel*>& ActiveTutorial() const = 0;
    virtual const OrderedMap<TutorialId, ITutorialModel*>& TutorialsById() const = 0;
    virtual const OrderedMap<TutorialId, ILevelTutorialModel*>& LevelTutorialsById() const = 0;
    virtual void Clear() = 0;
};

} // namespace Driftwood
