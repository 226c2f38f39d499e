#pragma once

#include "platform/di/IFactory.h"

namespace Driftwood {

class HudCoinPresenter;
class HudCoinsView;
class IDisposer;

/// Until the disposer is disposed, the view shows the coins and opens the shop when it is tapped.
using IHudCoinPresenterFactory = IFactory<HudCoinPresenter, HudCoinsView&, IDisposer&>;

} // namespace Driftwood
