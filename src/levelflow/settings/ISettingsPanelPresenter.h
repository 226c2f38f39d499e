#pragma once

#include "foundation/panels/IPanelPresenter.h"

namespace Driftwood {

/// The settings panel of the scene that is loaded. In a level it is the pause panel too.
class ISettingsPanelPresenter : public virtual IPanelPresenter {};

} // namespace Driftwood
