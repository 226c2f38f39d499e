/*
 * Registers scoring: the score model, its HUD presenter and a facade. It also runs the combo and
 * star installers, so a caller needs just this one.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "gameplay/score/ScoreHudPresenter.h"
#include "gameplay/score/ScoreModel.h"
#include "gameplay/score/ScoreSystemFacade.h"

namespace Driftwood {

void ScoreSystemInstaller::InstallBindings(Container& container) {
    ComboInstaller::InstallBindings(container);
    StarInstaller::InstallBindings(container);
    BindInterfacesAsSingleTo<ScoreModel>(container);
    BindInterfacesAsSingleTo<ScoreHudPresenter>(container);
    BindAsSingle<ScoreSystemFacade>(container);
}

} // namespace Driftwood
