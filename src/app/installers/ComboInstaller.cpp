/*
 * Binds the combo model, then its presenter, so the model's hooks run before those of the
 * presenter.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "gameplay/combo/ComboModel.h"
#include "gameplay/combo/ComboPresenter.h"

namespace Driftwood {

void ComboInstaller::InstallBindings(Container& container) {
    BindInterfacesAsSingleTo<ComboModel>(container);
    BindInterfacesAsSingleTo<ComboPresenter>(container);
}

} // namespace Driftwood
