/*
 * Binds the effects and pooled panels of the main scene. The presenters are bound by
 * MainScreenContextInstaller and the installers it calls.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "levelflow/info/LevelInfoPanelView.h"
#include "levelflow/screens/ComingSoonView.h"
#include "meta/decorations/QuestDecorationSelectorPanelView.h"
#include "meta/map/SagaLevelEffects.h"
#include "meta/questpanels/QuestPanelViews.h"
#include "services/rateus/RateUsPanelView.h"

namespace Driftwood {

void MainScreenPrefabInstaller::InstallBindings(Container& container) {
    // Bound as a prefab and not as a pool, in contrast to the unlock effect below, which is taken
    // from a pool when it plays.
    BindInterfacesToPrefab<SagaActiveLevelEffect>(container);
    BindParticleEffectPool<SagaLevelUnlockEffect>(container);

    BindViewPool<LevelInfoPanelView>(container);
    BindViewPool<ComingSoonView>(container);
    BindViewPool<RateUsPanelView>(container);
    BindViewPool<QuestDecorationSelectorPanelView>(container);
    BindViewPool<QuestsPanelView>(container);
    BindViewPool<QuestBuyMissingResourcesPanelView>(container);
}

} // namespace Driftwood
