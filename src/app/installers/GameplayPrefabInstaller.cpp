/*
 * Binds pools for the views and effects of the gameplay scene, from which instances are taken and
 * to which they return. The logic that uses them is bound by GameplayContextInstaller.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "gameplay/goals/LevelGoalParticleView.h"
#include "gameplay/revive/RevivePanelView.h"
#include "gameplay/score/ScoreTextUpView.h"
#include "gameplay/tiles/TileView.h"
#include "levelflow/failed/LevelFailPanelView.h"
#include "levelflow/won/LevelWinPanelView.h"
#include "levelflow/won/WinLevelEffectView.h"
#include "presentation/effects/TileEffectViews.h"

namespace Driftwood {

void GameplayPrefabInstaller::InstallBindings(Container& container) {
    BindViewPool<TileView>(container);
    BindViewPool<LevelWinPanelView>(container);
    BindViewPool<LevelFailPanelView>(container);
    BindViewPool<WinLevelEffectView>(container);
    BindViewPool<LevelGoalParticleView>(container, 3);
    BindViewPool<RevivePanelView>(container);
    BindViewPool<ScoreTextUpView>(container);

    // The function depends on how an effect plays: particle systems use one, the animated
    // explosion the other. The second tile break effect is a type of its own and so has its own
    // pool.
    BindParticleEffectPool<NormalTileBreakEffectView>(container, 3);
    BindParticleEffectPool<NormalTileBreakEffectViewVariation2>(container, 3);
    BindAnimationEffectPool<TileExplosionAnimationEffectView>(container, 3);
    BindParticleEffectPool<IceTileBreakEffectView>(container, 2);
    BindParticleEffectPool<RevealMysteryTileEffectView>(container, 3);
}

} // namespace Driftwood
