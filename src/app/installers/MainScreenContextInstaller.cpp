/*
 * Fills the container of the main scene with its lasting views, then the presenters and helpers,
 * then the bindings of four smaller installers. Hooks run in that order. Panels that open and
 * close come from the pools in MainScreenPrefabInstaller.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "devtools/cheats/SagaCheatContainer.h"
#include "levelflow/hud/HudCoinPresenter.h"
#include "levelflow/hud/HudEnergyPresenter.h"
#include "levelflow/screens/ComingSoonPresenter.h"
#include "levelflow/screens/MainScreenPresenter.h"
#include "levelflow/screens/MainScreenView.h"
#include "levelflow/settings/MainScreenSettingsPanelPresenter.h"
#include "meta/map/SagaLevelAnimator.h"
#include "meta/map/SagaMapCameraPresenter.h"
#include "meta/map/SagaMapPresenter.h"

namespace Driftwood {

void MainScreenContextInstaller::InstallBindings(Container& container) {
    BindPrefab<MainScreenView>(container);
    // Taken from MainScreenView through its members, so these three are not prefabs of their own.
    BindPartOf(container, &MainScreenView::HudEnergyView);
    BindPartOf(container, &MainScreenView::StarProgressHudView);
    BindPartOf(container, &MainScreenView::QuestHudView);
    BindPrefab<SagaMapView>(container);

    BindInterfacesAsSingleTo<HudEnergyPresenter>(container);
    BindInterfacesAsSingleTo<HudCoinPresenterFactory>(container);
    BindInterfacesAsSingleTo<ComingSoonPresenter>(container);
    BindInterfacesAsSingleTo<MainScreenPresenter>(container);
    BindInterfacesAsSingleTo<SagaMapCameraPresenter>(container);
    // Bound by its class and not by interfaces.
    BindAsSingle<LevelNodeStyler>(container);
    BindInterfacesAsSingleTo<SagaLevelAnimator>(container);
    BindInterfacesAsSingleTo<SagaMapPresenter>(container);
    BindInterfacesAsSingleTo<MainScreenSettingsPanelPresenter>(container);

    // They receive the same container, so their objects live and end with the main scene.
    StarProgressInstaller::InstallBindings(container);
    LevelInfoInstaller::InstallBindings(container);
    RateUsInstaller::InstallBindings(container);
    QuestPanelInstaller::InstallBindings(container);

    // A cheat for the map, bound here because it belongs to this scene alone.
    BindCheatContainer<SagaCheatContainer>(container);
}

} // namespace Driftwood
