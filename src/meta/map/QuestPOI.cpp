/*
 * Builds a quest's building out of two overlaid sprites, the ruin and the restored look, and
 * switches between them by alpha. Play makes the change with dust, a crossfade, twinkles and a
 * shine, while SetReached goes to the restored state at once. VisibleForPreview flips the sprites
 * without effects. QuestPOI creates the animation on its own node and places that node by the
 * layout. The restored sprite has no picture until SetDecoration gives it one, so that call
 * belongs before the change is shown.
 */
#include "meta/map/QuestPOI.h"

#include "foundation/motion/ShineAnimation.h"
#include "platform/tasks/Waits.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Theme.h"

namespace Driftwood {
namespace {

constexpr Vec2 KBuildingSize{4.2f, 4.2f};

ParticleSystem& AddBuildingDust(Node& parent) {
    ParticleSystem& dust = AddParticles(parent, {.Picture = "effects/puff",
                                                 .Colors{Theme::KPaper, Theme::KSand, Color::White()},
                                                 .Rate = 26,
                                                 .Duration = 1.9f,
                                                 .Area = KBuildingSize,
                                                 .Speed{0.3f, 1.2f},
                                                 .Lifetime{0.6f, 0.9f},
                                                 .Size{1.3f, 2.2f},
                                                 .StartScale = 0.3f,
                                                 .Rotation{0, 360},
                                                 .Spin{-60, 60},
                                                 .FadeOut = 0.5f});
    // A shard thrown straight up at 8 slows by 14 a second, so it turns after about 0.57 s, within
    // its life of 0.6 to 0.9 s, and starts to fall.
    AddParticles(dust.Transform(), {.Picture = "effects/shard",
                                    .Colors{Theme::KWood, Theme::KLeaf},
                                    .Rate = 18,
                                    .Duration = 1.8f,
                                    .Area{2, 2},
                                    .Direction{30, 150},
                                    .Speed{4, 8},
                                    .Gravity{0, -14},
                                    .Lifetime{0.6f, 0.9f},
                                    .Size{0.2f, 0.4f},
                                    .Spin{-400, 400}});
    dust.Transform().SetSortingOrder(MapOrder::BuildingEffects);
    return dust;
}

// Loops, so the twinkles go on after Play and SetReached have finished.
ParticleSystem& AddTwinkles(Node& parent) {
    ParticleSystem& twinkles = AddParticles(parent, {.Picture = "effects/spark",
                                                     .Colors{Theme::KGold, Color::White()},
                                                     .Rate = 2,
                                                     .Loop = true,
                                                     .Area = KBuildingSize,
                                                     .Lifetime{0.8f, 1.2f},
                                                     .Size{0.35f, 0.6f},
                                                     .Spin{-40, 40},
                                                     .FadeIn = 0.4f,
                                                     .FadeOut = 0.5f});
    twinkles.Transform().SetSortingOrder(MapOrder::BuildingEffects);
    return twinkles;
}

} // namespace

QuestTransitionAnimation::QuestTransitionAnimation(Node& node, Sprite ruin)
    : QuestAnimation(node, KBuildingSize),
      _beforeSprite(AddSprite(node, ruin)),
      _afterSprite(AddSprite(node, {})),
      _appearParticleSystem(AddBuildingDust(node)),
      _particleSystems(AddTwinkles(node)) {
    VisibleForPreview(false);
}

// Times count from the call: the dust starts at 0 s, the crossfade runs from 1 to 2.5 s, and the
// shine from 2.5 to 5.5 s. The dust's 1.9 s therefore cover the first part of the fade. The task
// ends once the shine has been taken off.
Task<> QuestTransitionAnimation::Play() {
    constexpr float KFadeSeconds = 1.5f;
    _appearParticleSystem.Play();
    co_await Delay(1);
    co_await Sequence{Transform()}
        .Append(Tweens::Fade(_beforeSprite, 0, KFadeSeconds))
        .Join(Tweens::Fade(_afterSprite, 1, KFadeSeconds));
    _particleSystems.Play();
    _afterSprite.SetMaterial(ShineAnimation::DefaultShine());
    co_await Delay(3);
    _afterSprite.SetMaterial(ShineAnimation::DefaultSprite());
}

void QuestTransitionAnimation::SetReached() {
    VisibleForPreview(true);
    _particleSystems.Play();
}

// Sets both alphas outright, so the result doesn't depend on earlier calls.
void QuestTransitionAnimation::VisibleForPreview(bool isPreviewing) {
    _beforeSprite.SetAlpha(isPreviewing ? 0 : 1);
    _afterSprite.SetAlpha(isPreviewing ? 1 : 0);
}

// The layout is kept by reference and read again by ID and Fog, so it must outlive this component.
QuestPOI::QuestPOI(Node& node, const SagaMapLayout::PointOfInterest& layout)
    : Component(node), _layout(layout), _questAnimation(node.Add<QuestTransitionAnimation>(layout.RuinedSprite)) {
    node.SetName("QuestPOI/" + std::to_string(layout.Id));
    node.SetPosition(layout.Position);
    node.SetSortingOrder(MapOrder::Buildings);
}

} // namespace Driftwood
