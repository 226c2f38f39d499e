/*
 * Waits for the scene, then for the extended flag, and answers with a sound, the unlocked slot, a
 * hidden button and a particle burst where that button was.
 */
#include "gameplay/matchbar/MatchBarPresenter.h"

#include "foundation/reactive/ReactiveExtensions.h"
#include "gameplay/powerups/PowerUpBarView.h"

namespace Driftwood {

void MatchBarPresenter::Initialize() {
    _scenes.OnSceneInitialized().Subscribe(_disposer, [this] {
        // First() lets a single true through, so the show can't repeat for this scene start.
        ReactiveExtensions::IfTrue(_model.MatchBarExtended()).First().Subscribe(_disposer, [this] { ShowExtension(); });
    });
}

void MatchBarPresenter::ShowExtension() {
    _audio.PlaySfx(SfxClipType::TileMatch, 0);
    _view.SetLastSlotOpen(true);
    PowerUpButtonView& button = _powerUpBar.MatchBarExtension();
    button.SetVisible(false);
    _effects.Play(TileParticleEffectType::NormalTileBreak, button.Transform().Position(), _disposer.Token()).Forget();
}

} // namespace Driftwood
