/*
 * Declares the button animation of the revert power-up. The constructor builds the picture once,
 * and each run creates a fresh tween over the same nodes.
 */
#pragma once

#include "gameplay/powerups/AbstractPowerUpButtonAnimation.h"
#include "platform/audio/AudioMixer.h"
#include "platform/render/Material.h"

namespace Driftwood {

class Image;

/// The watch swells, and its needles run backwards.
class RevertPowerUpAnimation final : public AbstractPowerUpButtonAnimation {
public:
    RevertPowerUpAnimation(Node& node, IAnimationService& animationService,
                           IPowerUpAnimationProgressModel& progressModel);

private:
    void ResetView() override;
    Tween CreateAnimation() override;

    Material _shine{Material::Kind::Shine};
    // The order of these members matters: _watch is taken from _watchImage, and both needles are
    // added to _watch.
    Image& _watchImage;
    Node& _watch;
    Node& _needleH;
    Node& _needleM;
    AudioSource _audioSource{AudioClip{"revert"}, 1};
};

} // namespace Driftwood
