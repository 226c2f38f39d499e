/*
 * Gives the energy models access to the savegame's lives. The two times are read and written there
 * directly, while the amount goes through a reactive wrapper built on the savegame's field.
 */
#pragma once

#include "economy/energy/IEnergyPersistence.h"
#include "foundation/savegame/EnergySavegame.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class EnergyPersistence final : public Implements<IEnergyPersistence> {
public:
    explicit EnergyPersistence(EnergySavegame& savegame)
        : _savegame(savegame), _currentAmount(savegame.CurrentAmount) {}

    DateTime RefillStartedUtc() const override { return _savegame.RefillStartedUtc; }
    void SetRefillStartedUtc(DateTime time) override { _savegame.RefillStartedUtc = time; }
    // Callers read, change and observe the lives through this one property.
    ReactiveProperty<int>& CurrentAmount() override { return _currentAmount; }
    DateTime DiscountedEnergyFinishUtc() const override { return _savegame.DiscountedEnergyFinishUtc; }
    void SetDiscountedEnergyFinishUtc(DateTime time) override { _savegame.DiscountedEnergyFinishUtc = time; }

private:
    // Held by reference, so the savegame has to outlive this object.
    EnergySavegame& _savegame;
    ReactivePropertyWrapper<int> _currentAmount;
};

} // namespace Driftwood
