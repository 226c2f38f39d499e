/*
 * Runs a power-up button's show: it ends the previous one, resets the picture, then builds and
 * awaits a new tween from the subclass.
 */
#include "gameplay/powerups/AbstractPowerUpButtonAnimation.h"

#include "platform/scene/Node.h"
#include "presentation/animations/IAnimationService.h"
#include "presentation/progress/IAnimationProgressModel.h"

namespace Driftwood {

Task<> AbstractPowerUpButtonAnimation::Play() {
    // Lives as long as the coroutine's frame, so it covers the whole await.
    const ProgressScope running{_animationProgressModel};
    // Killed before the reset, or the old tween could move the picture again.
    _seq.Kill();
    ResetView();
    _seq = CreateAnimation();
    co_await _seq;
}

void AbstractPowerUpButtonAnimation::Signal() {
    _animationService.PowerUpAnimationFinishedSubject().Publish();
}

Vec2 AbstractPowerUpButtonAnimation::LocalPositionOf(const Node& other) const {
    return Transform().LocalToWorld().Inverse()(other.Position());
}

void AbstractPowerUpButtonAnimation::PutHome(Node& picture) {
    picture.SetLocalPosition({});
    picture.SetScale(1);
    picture.SetRotation(0);
}

} // namespace Driftwood
