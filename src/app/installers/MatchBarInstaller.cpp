/*
 * Binds the match bar's model, then its presenter; the view is bound by GameplayContextInstaller
 * as a part of the HUD.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "gameplay/matchbar/MatchBarModel.h"
#include "gameplay/matchbar/MatchBarPresenter.h"

namespace Driftwood {

void MatchBarInstaller::InstallBindings(Container& container) {
    BindInterfacesAsSingleTo<MatchBarModel>(container);
    BindInterfacesAsSingleTo<MatchBarPresenter>(container);
}

} // namespace Driftwood
