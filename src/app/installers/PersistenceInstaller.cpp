/*
 * Binds the persistence classes as single instances in the savegame container. Replacing the
 * savegame rebuilds that container and with it these objects, so none of them carries data over
 * from the old one.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "economy/currencies/CurrenciesPersistence.h"
#include "economy/energy/EnergyPersistence.h"
#include "economy/iap/IapPersistence.h"
#include "economy/iap/ProgressionOfferPersistence.h"
#include "gameplay/powerups/PowerUpsPersistence.h"
#include "levelflow/flags/FlagsPersistence.h"
#include "levelflow/progress/ProgressPersistence.h"
#include "meta/quests/QuestsPersistence.h"
#include "services/analytics/AnalyticsPersistence.h"
#include "tutorials/progress/TutorialPersistence.h"

namespace Driftwood {

void PersistenceInstaller::InstallBindings(Container& container) {
    BindInterfacesAsSingleTo<ProgressPersistence>(container);
    BindInterfacesAsSingleTo<EnergyPersistence>(container);
    BindInterfacesAsSingleTo<TutorialPersistence>(container);
    BindInterfacesAsSingleTo<PowerUpsPersistence>(container);
    BindInterfacesAsSingleTo<FlagsPersistence>(container);
    BindInterfacesAsSingleTo<AnalyticsPersistence>(container);
    BindInterfacesAsSingleTo<CurrenciesPersistence>(container);
    BindInterfacesAsSingleTo<QuestsPersistence>(container);
    BindInterfacesAsSingleTo<IapPersistence>(container);
    // The nine classes above match by name the sections that SavegameDataFactory fills; this one
    // has no section of its own name there.
    BindInterfacesAsSingleTo<ProgressionOfferPersistence>(container);
}

} // namespace Driftwood
