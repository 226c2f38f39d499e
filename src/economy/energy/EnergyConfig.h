/*
 * Holds the settings of the lives meter, read once in the constructor and handed out without
 * further checks.
 */
#pragma once

#include "economy/energy/IEnergyConfig.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class EnergyConfig final : public Implements<IEnergyConfig> {
public:
    EnergyConfig(const ConfigReader& reader, const IItemCatalog& catalog);

    int RefillTimeInMinutes() const override { return _refillTimeInMinutes; }
    int EnergyAmountPerRefill() const override { return _energyAmountPerRefill; }
    int MaxEnergy() const override { return _maxEnergy; }
    // A reference into this object, valid only as long as the config lives.
    const std::vector<ItemDto>& OneLevelPayment() const override { return _oneLevelPayment; }
    const std::vector<ItemDto>& OneLevelPaymentDiscounted() const override { return _oneLevelPaymentDiscounted; }

private:
    int _refillTimeInMinutes;
    int _energyAmountPerRefill;
    int _maxEnergy;
    // Has its line of lives in front, which EnergyModel::LevelEnergyCost relies on when it takes
    // the first element unchecked.
    std::vector<ItemDto> _oneLevelPayment;
    std::vector<ItemDto> _oneLevelPaymentDiscounted;
};

} // namespace Driftwood
