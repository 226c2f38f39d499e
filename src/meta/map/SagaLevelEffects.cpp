/*
 * Sets up the two particle effects of level nodes: a looping glow that is moved to the active
 * node, and a one-shot burst for an unlock.
 */
#include "meta/map/SagaLevelEffects.h"

#include "meta/map/SagaMapLayout.h"
#include "meta/map/SagaMapLevelView.h"
#include "platform/ui/Theme.h"

namespace Driftwood {

// At 1.1 rings a second and a life of 1.6 s, about 1.1 * 1.6 = 1.8 rings are out at once, so the
// glow has no gap.
SagaActiveLevelEffect::SagaActiveLevelEffect(Node& node)
    : Component(node),
      _particleSystem(AddParticles(node, {.Picture = "effects/ring",
                                          .Rate = 1.1f,
                                          .Loop = true,
                                          .Lifetime = 1.6f,
                                          .Size = 1.7f,
                                          .EndScale = 2,
                                          .FadeOut = 0.8f})) {
    node.SetSortingOrder(MapOrder::ActiveLevel);
}

// The position is copied once, so the glow doesn't follow a node that moves later; a call for
// another level moves the same glow there.
void SagaActiveLevelEffect::Play(const SagaMapLevelView& levelView) {
    Transform().SetPosition(levelView.Transform().Position());
    SetVisible(true);
    _particleSystem.Play();
}

SagaLevelUnlockEffect::SagaLevelUnlockEffect(Node& node)
    : ParticleEffectView(node, {.Picture = "effects/star",
                                .Colors{Theme::KGold, Theme::KPaper},
                                .Burst = 16,
                                .Radius = 0.5f,
                                .Speed{4, 8},
                                .Drag = 4,
                                .Lifetime{0.4f, 0.6f},
                                .Size{0.35f, 0.65f},
                                .EndScale = 0.3f,
                                .Spin{-300, 300}}) {
    AddParticles(
        node, {.Picture = "effects/ring", .Burst = 1, .Lifetime = 0.45f, .Size = 1.6f, .EndScale = 3, .FadeOut = 0.7f});
}

} // namespace Driftwood
