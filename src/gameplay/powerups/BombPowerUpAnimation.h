#pragma once

#include "gameplay/powerups/AbstractPowerUpButtonAnimation.h"
#include "platform/audio/AudioMixer.h"

namespace Driftwood {

class Image;
class ParticleSystem;

/// The bomb is lit, lobbed onto the board and goes off; a new one grows on the button.
class BombPowerUpAnimation final : public AbstractPowerUpButtonAnimation {
public:
    BombPowerUpAnimation(Node& node, IAnimationService& animationService, IPowerUpAnimationProgressModel& progressModel,
                         Node& bombTarget);

private:
    void OnDestroy() override { _audioSourceInitial.Stop(); }
    void ResetView() override;
    Tween CreateAnimation() override;
    void Explode();

    Image& _bombImage;
    Node& _bomb;
    Node& _bombTarget;
    ParticleSystem& _particleSystemFuse;
    ParticleSystem& _particleSystemBomb;
    AudioSource _audioSourceInitial{AudioClip{"bomb_fuse"}, 1};
    AudioSource _audioSource{AudioClip{"bomb_blast"}, 1};
};

} // namespace Driftwood
