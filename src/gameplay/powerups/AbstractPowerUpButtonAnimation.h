#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Driftwood {

class IAnimationService;
class IPowerUpAnimationProgressModel;

/// A power-up's picture, in the middle of its node, and the show that it puts on when the power-up is used.
class AbstractPowerUpButtonAnimation : public Component {
public:
    /// Counts as a running power-up animation until it ends. It cuts short one that is still playing.
    Task<> Play();

protected:
    AbstractPowerUpButtonAnimation(Node& node, IAnimationService& animationService,
                                   IPowerUpAnimationProgressModel& progressModel)
        : Component(node), _animationService(animationService), _animationProgressModel(progressModel) {}

    virtual void ResetView() = 0;
    /// Must call Signal() once on its way.
    virtual Tween CreateAnimation() = 0;

    /// Lets the power-up's effect act on the board, within the call.
    void Signal();
    /// Where another node of the canvas lies, seen from this one. Unlike a world position, it holds when the camera
    /// moves.
    Vec2 LocalPositionOf(const Node& other) const;
    /// Puts a child of this node back in the middle, upright and at its own size.
    static void PutHome(Node& picture);

    IAnimationService& _animationService;

private:
    IPowerUpAnimationProgressModel& _animationProgressModel;
    Tween _seq;
};

} // namespace Driftwood
