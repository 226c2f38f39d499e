#pragma once

#include "presentation/effects/EffectViews.h"

namespace Driftwood {

/// Chips of a broken tile.
class NormalTileBreakEffectView : public ParticleEffectView {
public:
    explicit NormalTileBreakEffectView(Node& node);
};

/// The same with a burst in the colour of the tile's face.
class NormalTileBreakEffectViewVariation2 final : public NormalTileBreakEffectView {
public:
    explicit NormalTileBreakEffectViewVariation2(Node& node);

    ParticleSystem& TileColoredParticles() const { return _particleSystem; }
    ParticleSystem& IconColoredParticles() const { return _iconColoredParticles; }
    ParticleSystem& ColoredParticlesVariation2() const { return _coloredParticlesVariation2; }

private:
    ParticleSystem& _coloredParticlesVariation2;
    ParticleSystem& _iconColoredParticles;
};

/// Short, because the bar closes its gap only when this has finished.
class IceTileBreakEffectView final : public ParticleEffectView {
public:
    explicit IceTileBreakEffectView(Node& node);
};

/// Short, because the tile flies off only when this has finished.
class RevealMysteryTileEffectView final : public ParticleEffectView {
public:
    explicit RevealMysteryTileEffectView(Node& node);
};

class TileExplosionAnimationEffectView final : public AnimationEffectView {
public:
    explicit TileExplosionAnimationEffectView(Node& node);
};

} // namespace Driftwood
