#pragma once

#include "gameplay/powerups/PowerUpButtonView.h"

namespace Driftwood {

class IAnimationService;
class IPowerUpAnimationProgressModel;

/// The row of power-up buttons under the match bar.
class PowerUpBarView final : public Behaviour, public IView {
public:
    PowerUpBarView(Node& node, IAnimationService& animationService, IPowerUpAnimationProgressModel& progressModel);

    PowerUpButtonView& RevertPowerUpView() const { return _revertPowerUpButtonView; }
    PowerUpButtonView& ShufflePowerUpView() const { return _shufflePowerUpButtonView; }
    PowerUpButtonView& BombPowerUpView() const { return _bombPowerUpButtonView; }
    /// Once this is hidden, the other three glide to the middle.
    PowerUpButtonView& MatchBarExtension() const { return _matchBarExtension; }

    void Update() override;

private:
    PowerUpButtonView& AddButton(std::string_view field);

    Node& _row;
    PowerUpButtonView& _revertPowerUpButtonView;
    PowerUpButtonView& _shufflePowerUpButtonView;
    PowerUpButtonView& _bombPowerUpButtonView;
    PowerUpButtonView& _matchBarExtension;
    float _secondsWithoutExtension = 0;
};

} // namespace Driftwood
