/*
 * Registers what depends on a loaded savegame: the sections of the save data, the models that work
 * on them, and the cheat panels that edit them. It first binds the sections, then a few shared
 * models and factories, then runs ten feature installers on the same container, and ends with the
 * cheat containers.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "devtools/cheats/GameCheatContainer.h"
#include "devtools/cheats/IapCheatContainer.h"
#include "devtools/cheats/InfoCheatContainer.h"
#include "devtools/cheats/PushNotificationCheatContainer.h"
#include "economy/ads/AdButtonController.h"
#include "economy/transactions/TransactionProcessor.h"
#include "foundation/savegame/SavegameMetadataUpdater.h"
#include "levelflow/hud/HudCoinPresenter.h"
#include "levelflow/progress/LevelProgressModel.h"

namespace Driftwood {

void SavegameContextInstaller::InstallBindings(Container& container) {
    // Each call takes a pointer to a member, so classes can ask for the one section they need and
    // not the whole savegame. This first one is a member of Savegame itself, while the others
    // belong to SavegameData.
    BindSavegame(container, &Savegame::Medadata);
    BindSavegame(container, &SavegameData::Analytics);
    BindSavegame(container, &SavegameData::Currencies);
    BindSavegame(container, &SavegameData::Flags);
    BindSavegame(container, &SavegameData::Energy);
    BindSavegame(container, &SavegameData::Progress);
    BindSavegame(container, &SavegameData::Tutorial);
    BindSavegame(container, &SavegameData::PowerUpsSavegame);
    BindSavegame(container, &SavegameData::Quests);
    BindSavegame(container, &SavegameData::Iaps);

    BindInterfacesAsSingleTo<SavegameMetadataUpdater>(container);
    BindInterfacesAsSingleTo<LevelProgressModel>(container);
    BindInterfacesAsSingleTo<TransactionProcessor>(container);
    BindInterfacesAsSingleTo<HudCoinPresenterFactory>(container);
    BindInterfacesAsSingleTo<AdButtonControllerFactory>(container);

    QuestsInstaller::InstallBindings(container);
    LivesInstaller::InstallBindings(container);
    AnalyticsInstaller::InstallBindings(container);
    PersistenceInstaller::InstallBindings(container);
    PushNotificationInstaller::InstallBindings(container);
    ItemsInstaller::InstallBindings(container);
    IapServiceInstaller::InstallBindings(container);
    RewardAnimationInstaller::InstallBindings(container);
    ShopInstaller::InstallBindings(container);
    TutorialInfoInstaller::InstallBindings(container);

    // Cheat containers need BindCheatContainer, as the base class states.
    BindCheatContainer<GameCheatContainer>(container);
    BindCheatContainer<PushNotificationCheatContainer>(container);
    BindCheatContainer<InfoCheatContainer>(container);
    BindCheatContainer<IapCheatContainer>(container);
}

} // namespace Driftwood
