/*
 * Registers the star model; ScoreSystemInstaller runs this as part of scoring.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "gameplay/score/StarModel.h"

namespace Driftwood {

void StarInstaller::InstallBindings(Container& container) {
    BindInterfacesAsSingleTo<StarModel>(container);
}

} // namespace Driftwood
