#pragma once

#include "platform/particles/ParticleSystem.h"

namespace Driftwood {

/// Fireworks and falling confetti around the middle of a canvas, for as long as the view is visible.
class WinLevelEffectView final : public Behaviour, public IView {
public:
    explicit WinLevelEffectView(Node& node);

    void Update() override;

private:
    std::vector<ParticleSystem*> _rockets;
    size_t _nextRocket = 0;
    float _secondsToNextRocket = 0;
};

} // namespace Driftwood
