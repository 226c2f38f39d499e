#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "devtools/cheats/GameCheatContainer.h"
#include "devtools/cheats/IapCheatContainer.h"
#include "devtools/cheats/InfoCheatContainer.h"
#include "devtools/cheats/PushNotificationCheatContainer.h"
#include "economy/ads/AdButtonController.h"
#include "economy/transactions/TransactionProcessor.h"
#include "foundation/savegame/ISavegameService.h"
#include "foundation/savegame/Savegame.h"
#include "foundation/savegame/SavegameMetadataUpdater.h"
#include "levelflow/hud/HudCoinPresenter.h"
#include "levelflow/progress/LevelProgressModel.h"

namespace Driftwood {
namespace {

/// A part of the savegame that is current at the moment of each request.
template <class TSelector>
void BindSavegame(Container& container, TSelector selector) {
    using Part = std::remove_reference_t<std::invoke_result_t<TSelector, Savegame&>>;
    container.BindTo<Part, Part>(
        [selector](Container& asked) -> Part& { return selector(asked.Resolve<ISavegameService>().Savegame()); },
        Container::Lifetime::Transient);
}

} // namespace

void SavegameContextInstaller::InstallBindings(Container& container) {
    BindSavegame(container, [](Savegame& savegame) -> auto& { return savegame.Medadata; });
    BindSavegame(container, [](Savegame& savegame) -> auto& { return savegame.Data.Analytics; });
    BindSavegame(container, [](Savegame& savegame) -> auto& { return savegame.Data.Currencies; });
    BindSavegame(container, [](Savegame& savegame) -> auto& { return savegame.Data.Flags; });
    BindSavegame(container, [](Savegame& savegame) -> auto& { return savegame.Data.Energy; });
    BindSavegame(container, [](Savegame& savegame) -> auto& { return savegame.Data.Progress; });
    BindSavegame(container, [](Savegame& savegame) -> auto& { return savegame.Data.Tutorial; });
    BindSavegame(container, [](Savegame& savegame) -> auto& { return savegame.Data.PowerUpsSavegame; });
    BindSavegame(container, [](Savegame& savegame) -> auto& { return savegame.Data.Quests; });
    BindSavegame(container, [](Savegame& savegame) -> auto& { return savegame.Data.Iaps; });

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

    BindCheatContainer<GameCheatContainer>(container);
    BindCheatContainer<PushNotificationCheatContainer>(container);
    BindCheatContainer<InfoCheatContainer>(container);
    BindCheatContainer<IapCheatContainer>(container);
}

} // namespace Driftwood
