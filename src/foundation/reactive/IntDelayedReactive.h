/*
 * Holds a real amount beside a delayed copy that callers advance by hand. The copy starts equal to
 * the real amount, and later changes to the real amount reach it only through Update, AddAmount or
 * SubtractAmount.
 */
#pragma once

#include "foundation/logging/ILogger.h"
#include "foundation/reactive/IIntDelayedReactive.h"
#include "foundation/scenes/ISceneManagementService.h"
#include "platform/di/CustomFactory.h"

namespace Driftwood {

class IntDelayedReactive final : public IIntDelayedReactive {
public:
    using Factory = CustomFactory<IntDelayedReactive, IIntDelayedReactiveFactory>;

    IntDelayedReactive(const ReadOnlyProperty<int>& amount, const std::string& tag, IDisposer& disposer,
                       ILogger& logger, ISceneManagementService& scenes);

    const ReadOnlyProperty<int>& DelayedAmount() const override { return _delayedAmount; }
    const ReadOnlyProperty<int>& Amount() const override { return _amount; }
    void Update() override { _delayedAmount.SetValue(_amount.Value()); }
    void AddAmount(int amount) override;
    void SubtractAmount(int amount) override;
    // Stops only the update on scene initialisation, and can't be undone; explicit updates and the
    // corrections in AddAmount and SubtractAmount still work.
    void DisableAutoUpdate() { _autoUpdateEnabled = false; }

private:
    // Takes 64 bits so that a negated INT_MIN can be passed.
    void Shift(int64_t change);

    ReadOnlyProperty<int> _amount;
    ReactiveProperty<int> _delayedAmount;
    bool _autoUpdateEnabled = true;
};

} // namespace Driftwood
