#pragma once

#include "economy/transactions/TransactionData.h"
#include "platform/reactive/Property.h"

namespace Driftwood {

/// The lives meter. It refills by the wall clock, also while the game is closed; rewards may take it over its maximum.
class IEnergyModel {
public:
    virtual ~IEnergyModel() = default;

    /// To the end of the running period; 0 while none runs.
    virtual const ReadOnlyProperty<double>& SecondsLeftToRefill() const = 0;
    virtual const ReadOnlyProperty<int>& CurrentAmount() const = 0;
    virtual int MaxEnergy() const = 0;
    /// Whether a level start can be paid. Always true in level test mode.
    virtual bool HasEnergy() const = 0;

    /// What a level start costs now: as a transaction, as its line of lives, and as all its lines.
    virtual TransactionData GetLevelPaymentTransactionData() const = 0;
    virtual const ItemDto& LevelEnergyCost() const = 0;
    virtual const std::vector<ItemDto>& LevelStartCost() const = 0;

    /// Logs an error for every life that isn't there. Takes nothing in level test mode.
    virtual void RemoveEnergy(int amount) = 0;
    virtual void AddEnergy(int amount) = 0;
    virtual bool GetEnergyFull() const = 0;
    virtual double GetSecondsLeftToFullRefill() const = 0;
};

class ICheatEnergyModel {
public:
    virtual ~ICheatEnergyModel() = default;

    /// Ends the running period now, and starts the next one five seconds in.
    virtual void FiveSecondsToRefill() = 0;
    virtual void RemovedAllLife() = 0;
};

} // namespace Driftwood
