/*
 * Provides the three HUD counters, each a thin wrapper that forwards to a delayed counter made by
 * the factory from a persisted amount. The wrappers add no state or arithmetic, so Update,
 * AddAmount and SubtractAmount act on that counter directly. Coins and energy keep its default
 * behaviour; stars change it.
 */
#pragma once

#include "economy/currencies/ICurrenciesPersistence.h"
#include "economy/energy/IEnergyPersistence.h"
#include "foundation/reactive/IntDelayedReactive.h"
#include "levelflow/hud/IHudCoinModel.h"
#include "levelflow/hud/IHudEnergyModel.h"
#include "levelflow/hud/IHudStarModel.h"
#include "levelflow/progress/IProgressPersistence.h"
#include "platform/di/Implements.h"

namespace Driftwood {

/// Gives a delayed counter an interface of its own, by which the container tells it from the others.
template <class TInterface>
class HudCounterModel : public Implements<TInterface> {
public:
    const ReadOnlyProperty<int>& DelayedAmount() const override { return _counter.DelayedAmount(); }
    const ReadOnlyProperty<int>& Amount() const override { return _counter.Amount(); }
    void Update() override { _counter.Update(); }
    void AddAmount(int amount) override { _counter.AddAmount(amount); }
    void SubtractAmount(int amount) override { _counter.SubtractAmount(amount); }

protected:
    // Protected, so that a counter is created through a subclass, which picks the source amount
    // and the name.
    explicit HudCounterModel(IIntDelayedReactive& counter) : _counter(counter) {}

    // A reference to what the factory returned: the wrapper doesn't delete it, and it must stay
    // alive as long as the wrapper.
    IIntDelayedReactive& _counter;
};

class HudCoinModel final : public HudCounterModel<IHudCoinModel> {
public:
    HudCoinModel(IIntDelayedReactiveFactory& factory, const ICurrenciesPersistence& currencies)
        : HudCounterModel(factory.Create(currencies.GetCurrency(CurrencyType::Coins), "Coins")) {}
};

class HudEnergyModel final : public HudCounterModel<IHudEnergyModel> {
public:
    HudEnergyModel(IIntDelayedReactiveFactory& factory, IEnergyPersistence& energy)
        : HudCounterModel(factory.Create(energy.CurrentAmount(), "Energy")) {}
};

class HudStarModel final : public HudCounterModel<IHudStarModel> {
public:
    HudStarModel(IIntDelayedReactiveFactory& factory, const IProgressPersistence& progress)
        : HudCounterModel(factory.Create(progress.TotalAcquiredStars(), "Stars")) {
        // Without this the counter could catch up by itself before the won stars have flown. The
        // switch belongs to the concrete class, so the cast throws std::bad_cast if the factory
        // ever returns another implementation.
        dynamic_cast<IntDelayedReactive&>(_counter).DisableAutoUpdate();
    }
};

} // namespace Driftwood
