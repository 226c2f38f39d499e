/*
 * Declares the single entry point for tile effects, which picks among injected pools and owns no
 * views itself.
 */
#pragma once

#include "presentation/effects/IEffectPool.h"
#include "presentation/effects/ITileEffectSpawner.h"
#include "presentation/effects/TileEffectViews.h"

namespace Driftwood {

class TileEffectSpawner final : public Implements<ITileEffectSpawner>, public TaskOwner {
public:
    TileEffectSpawner(IParticleEffectPool<NormalTileBreakEffectViewVariation2>& breaks,
                      IParticleEffectPool<IceTileBreakEffectView>& iceBreaks,
                      IParticleEffectPool<RevealMysteryTileEffectView>& reveals,
                      IAnimationEffectPool<TileExplosionAnimationEffectView>& explosions)
        : _breaks(breaks), _iceBreaks(iceBreaks), _reveals(reveals), _explosions(explosions) {}

    Task<> Play(TileParticleEffectType effectType, Vec2 position, CancellationToken token) override;
    Task<> PlayMysteryTileReveal(Vec2 position, Vec2 scale, CancellationToken token) override;
    Task<> PlayTileBreakEffect(Vec2 position, Color tileColor, Color iconColor, CancellationToken token) override;

private:
    // Returns the common base, because the pools hold different view types and plain playback
    // needs nothing more specific.
    IEffectPool& GetPool(TileParticleEffectType effectType) const;

    // The pools are held by reference and must outlive this object and the effects it is still
    // playing. This one is typed by the second variation, since the break effect needs that view's
    // accessors to colour its three particle systems.
    IParticleEffectPool<NormalTileBreakEffectViewVariation2>& _breaks;
    IParticleEffectPool<IceTileBreakEffectView>& _iceBreaks;
    IParticleEffectPool<RevealMysteryTileEffectView>& _reveals;
    IAnimationEffectPool<TileExplosionAnimationEffectView>& _explosions;
};

} // namespace Driftwood
