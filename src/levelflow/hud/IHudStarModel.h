#pragma once

#include "foundation/reactive/IIntDelayedReactive.h"

namespace Driftwood {

/// The stars as the HUD shows them. A new scene doesn't settle this counter: won stars wait for their flight on the
/// map.
class IHudStarModel : public IIntDelayedReactive {};

} // namespace Driftwood
