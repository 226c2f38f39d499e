#pragma once

#include "foundation/reactive/IIntDelayedReactive.h"

namespace Driftwood {

/// The lives as the HUD shows them.
class IHudEnergyModel : public IIntDelayedReactive {};

} // namespace Driftwood
