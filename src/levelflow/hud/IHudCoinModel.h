#pragma once

#include "foundation/reactive/IIntDelayedReactive.h"

namespace Driftwood {

/// The coins as the HUD shows them.
class IHudCoinModel : public IIntDelayedReactive {};

} // namespace Driftwood
