/*
 * Registers star progress: the model, the presenter that shows it in the HUD, and the model of the
 * tutorial for it, one shared object for each.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "meta/starprogress/StarProgressHudPresenter.h"
#include "meta/starprogress/StarProgressModel.h"
#include "meta/starprogress/StarProgressTutorialModel.h"

namespace Driftwood {

void StarProgressInstaller::InstallBindings(Container& container) {
    BindInterfacesAsSingleTo<StarProgressModel>(container);
    BindInterfacesAsSingleTo<StarProgressHudPresenter>(container);
    BindInterfacesAsSingleTo<StarProgressTutorialModel>(container);
}

} // namespace Driftwood
