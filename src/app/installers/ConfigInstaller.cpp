#include "app/installers/ConfigInstaller.h"

#include "foundation/audio/AudioConfig.h"
#include "foundation/panels/PanelConfig.h"
#include "foundation/settings/AppConfig.h"

namespace Driftwood {

ConfigInstaller::ConfigInstaller() {
    Load<AppConfig>("app");
    Load<AudioConfig>("audio");
    Load<PanelConfigs>("panels");
}

} // namespace Driftwood
