#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "levelflow/screens/LoadingScreenPresenter.h"

namespace Driftwood {

void LoadingScreenContext::InstallBindings(Container& container) {
    // It is seen only when a level is restarted, and with the level's own backdrop nothing flashes.
    const Sprite backdrop{"backdrops/gameplay"};
    container.BindInstance(
        InstantiatePrefabForComponent<LoadingScreenView>(container, DefaultParent(container), backdrop));
    BindInterfacesAsSingleTo<LoadingScreenPresenter>(container);
}

} // namespace Driftwood
