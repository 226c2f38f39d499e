#pragma once

#include "economy/items/ItemDto.h"

#include <vector>

namespace Driftwood {

class IEnergyConfig {
public:
    virtual ~IEnergyConfig() = default;

    virtual int RefillTimeInMinutes() const = 0;
    virtual int EnergyAmountPerRefill() const = 0;
    virtual int MaxEnergy() const = 0;
    /// The first line of either list is the lives that a level start costs.
    virtual const std::vector<ItemDto>& OneLevelPayment() const = 0;
    virtual const std::vector<ItemDto>& OneLevelPaymentDiscounted() const = 0;
};

} // namespace Driftwood
