#pragma once

#include "economy/items/Item.h"
#include "economy/shop/IIgpCatalogue.h"
#include "platform/di/IFactory.h"
#include "platform/reactive/Property.h"

namespace Driftwood {

/// A package that is bought with coins.
class IIgpModel {
public:
    virtual ~IIgpModel() = default;

    /// Follows the balance.
    virtual const ReadOnlyProperty<bool>& CanBuy() const = 0;
    virtual CurrencyType CostCurrencyType() const = 0;
    virtual int Cost() const = 0;
    virtual const IgpDefinitionData& Data() const = 0;
    /// Throws unless CanBuy().
    virtual void Buy() = 0;
};

using IIgpModelFactory = IFactory<IIgpModel, IDisposer&, const IgpDefinitionData&>;

} // namespace Driftwood
