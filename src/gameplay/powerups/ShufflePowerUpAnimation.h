/*
 * Declares the button animation of the shuffle power-up. The constructor prepares the strokes
 * once, and each run composes a new sequence from the flight, the strokes and the way home.
 */
#pragma once

#include "gameplay/powerups/AbstractPowerUpButtonAnimation.h"
#include "platform/audio/AudioMixer.h"

#include <vector>

namespace Driftwood {

class ParticleSystem;

/// The brush flies to the board and sweeps it clean in three strokes.
class ShufflePowerUpAnimation final : public AbstractPowerUpButtonAnimation {
public:
    ShufflePowerUpAnimation(Node& node, IAnimationService& animationService,
                            IPowerUpAnimationProgressModel& progressModel, Node& brushTarget);

private:
    struct Stroke {
        ParticleSystem& Dust;
        AudioSource Sound;
    };

    void ResetView() override { PutHome(_brush); }
    Tween CreateAnimation() override;
    void InsertFlight(const Sequence& sequence);
    void InsertSweeps(const Sequence& sequence);

    Node& _brush;
    Node& _brushTarget;
    // Filled in the constructor only. The tween's callbacks refer to its elements, so growing the
    // vector later would leave them dangling.
    std::vector<Stroke> _strokes;
};

} // namespace Driftwood
