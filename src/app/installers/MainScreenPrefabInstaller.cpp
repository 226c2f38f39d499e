#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "levelflow/info/LevelInfoPanelView.h"
#include "levelflow/screens/ComingSoonView.h"

namespace Driftwood {

void MainScreenPrefabInstaller::InstallBindings(Container& container) {
    BindViewPool<LevelInfoPanelView>(container);
    BindViewPool<ComingSoonView>(container);
}

} // namespace Driftwood
