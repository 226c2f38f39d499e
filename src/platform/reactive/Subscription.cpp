/*
 * Runs a subscription's ending once, emptying the slot before the call so that a nested Dispose
 * finds nothing.
 */
#include "platform/reactive/Subscription.h"

#include "platform/core/Errors.h"

namespace Driftwood {

void Subscription::Dispose() noexcept {
    if (_end) RunGuarded(std::exchange(_end, nullptr));
}

} // namespace Driftwood
