#pragma once

#include "platform/di/IFactory.h"
#include "platform/reactive/Property.h"

#include <string>

namespace Driftwood {

/// What a HUD counter shows: it trails the real amount while reward icons fly, and never overtakes it.
class IDelayedReactive {
public:
    virtual ~IDelayedReactive() = default;

    /// Settles on the real amount. That also happens whenever a scene has been initialised.
    virtual void Update() = 0;
    virtual void AddAmount(int amount) = 0;
    virtual void SubtractAmount(int amount) = 0;
};

class IIntDelayedReactive : public IDelayedReactive {
public:
    virtual const ReadOnlyProperty<int>& DelayedAmount() const = 0;
    virtual const ReadOnlyProperty<int>& Amount() const = 0;
};

/// Takes the real amount and a tag for the log.
using IIntDelayedReactiveFactory = IFactory<IIntDelayedReactive, ReadOnlyProperty<int>, std::string>;

} // namespace Driftwood
