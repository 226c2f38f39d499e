/*
 * Plays tile effects on views borrowed from four pools. An effect that needs no setup is routed by
 * its type to a pool, which handles the whole cycle. The two with a scale or colours spawn the
 * view here, adjust it, play it and return it.
 */
#include "presentation/effects/TileEffectSpawner.h"

#include "platform/core/Errors.h"

namespace Driftwood {

Task<> TileEffectSpawner::Play(TileParticleEffectType effectType, Vec2 position, CancellationToken token) {
    co_await GetPool(effectType).Play(position, token);
}

Task<> TileEffectSpawner::PlayMysteryTileReveal(Vec2 position, Vec2 scale, CancellationToken token) {
    RevealMysteryTileEffectView& view = _reveals.Spawn(position);
    // Set before Play, so that the effect has the tile's scale from its first frame.
    view.Transform().SetScale(scale);
    co_await view.Play(token);
    _reveals.Despawn(view);
}

Task<> TileEffectSpawner::PlayTileBreakEffect(Vec2 position, Color tileColor, Color iconColor,
                                              CancellationToken token) {
    NormalTileBreakEffectViewVariation2& view = _breaks.Spawn(position);
    // The views are reused, so all three systems are coloured anew for each tile, and before Play
    // emits their bursts.
    view.TileColoredParticles().Settings().StartColor = tileColor;
    view.IconColoredParticles().Settings().StartColor = iconColor;
    // The ring shares the icon's colour at an alpha of 0.8, slightly fainter than the stars.
    view.ColoredParticlesVariation2().Settings().StartColor = iconColor.WithAlpha(0.8f);
    co_await view.Play(token);
    _breaks.Despawn(view);
}

IEffectPool& TileEffectSpawner::GetPool(TileParticleEffectType effectType) const {
    switch (effectType) {
    case TileParticleEffectType::NormalTileBreak: return _breaks;
    case TileParticleEffectType::IceTileBreak: return _iceBreaks;
    case TileParticleEffectType::MysteryTileReveal: return _reveals;
    case TileParticleEffectType::Explosion: return _explosions;
    }
    // Reached only by a value outside the four enumerators. Without a default case, compilers can
    // warn when a new enumerator has no pool.
    throw ArgumentOutOfRange("effectType", effectType);
}

} // namespace Driftwood
