#pragma once

#include "platform/particles/ParticleSystem.h"

namespace Driftwood {

/// A socket that fills its node, and the star that pops into it.
class LevelWinStarView final : public View {
public:
    explicit LevelWinStarView(Node& node);

    Node& FilledStarTransform() const { return _filledStarTransform; }
    void SetShowFilledStar(bool shown) { _filledStarTransform.SetActive(shown); }
    void PlayParticles() { _particleSystem.Play(); }

private:
    Node& _socket;
    ParticleSystem& _particleSystem;
    Node& _filledStarTransform;
};

} // namespace Driftwood
