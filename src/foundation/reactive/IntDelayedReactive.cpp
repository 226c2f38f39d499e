/*
 * Moves a displayed amount towards the real one in steps, and settles it on the real amount when a
 * step goes past it or a scene is initialised.
 */
#include "foundation/reactive/IntDelayedReactive.h"

#include <climits>

namespace Driftwood {

IntDelayedReactive::IntDelayedReactive(const ReadOnlyProperty<int>& amount, const std::string& tag, IDisposer& disposer,
                                       ILogger& logger, ISceneManagementService& scenes)
    : _amount(amount), _delayedAmount(amount.Value()) {
    logger.SetTag("IntDelayedReactive " + tag).SetIsEnabled(false);
    _delayedAmount.AddTo(disposer);
    scenes.OnSceneInitialized().Subscribe(disposer, [this] {
        if (_autoUpdateEnabled) Update();
    });
}

void IntDelayedReactive::AddAmount(int amount) {
    Shift(amount);
    // With a real amount of 100 and 90 shown, adding 15 gives 105, so it settles on 100.
    if (_delayedAmount.Value() > _amount.Value()) Update();
}

void IntDelayedReactive::SubtractAmount(int amount) {
    // Widened before negating, because -INT_MIN doesn't fit in an int.
    Shift(-int64_t{amount});
    if (_delayedAmount.Value() < _amount.Value()) Update();
}

void IntDelayedReactive::Shift(int64_t change) {
    // The sum is made in 64 bits and clamped, so it can't wrap round.
    _delayedAmount.SetValue(static_cast<int>(std::clamp<int64_t>(_delayedAmount.Value() + change, INT_MIN, INT_MAX)));
}

} // namespace Driftwood
