/*
 * Connects the match bar's model to its view for one event, the opening of the extra slot.
 * Initialize() holds back until the scene is ready before it watches the model's flag, and
 * ShowExtension() then updates the view and the power-up bar.
 */
#pragma once

#include "foundation/audio/IAudioService.h"
#include "foundation/scenes/ISceneManagementService.h"
#include "gameplay/matchbar/IMatchBarModel.h"
#include "gameplay/matchbar/MatchBarView.h"
#include "platform/di/Implements.h"
#include "presentation/effects/ITileEffectSpawner.h"

namespace Driftwood {

class PowerUpBarView;

/// Shows the seventh slot opening, once: when it is bought, or at the start if the player owns it.
class MatchBarPresenter final : public IInitializable {
public:
    MatchBarPresenter(IMatchBarModel& model, MatchBarView& view, ITileEffectSpawner& effects, IAudioService& audio,
                      ISceneManagementService& scenes, IDisposer& disposer, PowerUpBarView& powerUpBar)
        : _model(model),
          _view(view),
          _effects(effects),
          _audio(audio),
          _scenes(scenes),
          _disposer(disposer),
          _powerUpBar(powerUpBar) {}

    void Initialize() override;

private:
    void ShowExtension();

    // Held by reference, so these must outlive the presenter.
    IMatchBarModel& _model;
    MatchBarView& _view;
    ITileEffectSpawner& _effects;
    IAudioService& _audio;
    ISceneManagementService& _scenes;
    // Both subscriptions are tied to it, and its token goes to the particle effect.
    IDisposer& _disposer;
    PowerUpBarView& _powerUpBar;
};

} // namespace Driftwood
