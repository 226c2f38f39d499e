#pragma once

#include "platform/core/OrderedMap.h"
#include "tutorials/pages/TutorialSettings.h"

namespace Driftwood {

/// The pages of the tutorials that run in a level. A look-up that finds nothing throws.
class ITutorialConfig {
public:
    virtual ~ITutorialConfig() = default;

    virtual const TutorialSettings& GetTutorialSettings(TutorialId tutorialId) const = 0;
    /// The height of the bubble's middle above its anchor, in canvas units.
    virtual int GetPosition(TutorialStepSettings::DialogPosition dialogPosition) const = 0;
    /// In authored order.
    virtual const OrderedMap<TutorialId, TutorialSettings>& Tutorials() const = 0;
};

} // namespace Driftwood
