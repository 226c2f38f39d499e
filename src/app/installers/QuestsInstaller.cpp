/*
 * Registers the models behind quests, with their tutorial and the saga map animations.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "meta/actions/SagaMapAnimationsService.h"
#include "meta/questpanels/QuestTutorialModel.h"
#include "meta/quests/QuestInitializerModel.h"
#include "meta/quests/QuestMissingResourcesModel.h"
#include "meta/quests/QuestModel.h"

namespace Driftwood {

void QuestsInstaller::InstallBindings(Container& container) {
    // For these two models the nested Factory is bound and not the model, so instances are made on
    // request.
    BindInterfacesAsSingleTo<QuestModel::Factory>(container);
    BindInterfacesAsSingleTo<QuestMissingResourcesModel::Factory>(container);
    BindInterfacesAsSingleTo<QuestInitializerModel>(container);
    BindInterfacesAsSingleTo<QuestTutorialModel>(container);
    BindInterfacesAsSingleTo<SagaMapAnimationsService>(container);
}

} // namespace Driftwood
