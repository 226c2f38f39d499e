#pragma once

#include "platform/reactive/Property.h"

namespace Driftwood {

class IIapOfferUnlockModel {
public:
    virtual ~IIapOfferUnlockModel() = default;

    /// True once the tutorial that the shop's configuration names is complete.
    virtual const ReadOnlyProperty<bool>& AreOffersUnlocked() const = 0;
};

} // namespace Driftwood
