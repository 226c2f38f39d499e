/*
 * Registers the factory for tutorial level info models and the pool of them, which
 * GameCheatContainer searches for the next tutorial level.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "tutorials/progress/TutorialLevelInfoModel.h"
#include "tutorials/progress/TutorialLevelInfoModelPool.h"

namespace Driftwood {

void TutorialInfoInstaller::InstallBindings(Container& container) {
    BindInterfacesAsSingleTo<TutorialLevelInfoModel::Factory>(container);
    BindInterfacesAsSingleTo<TutorialLevelInfoModelPool>(container);
}

} // namespace Driftwood
