/*
 * Builds one level node from sprites, a label and particles, and animates its press, its
 * appearance and its stars. The constructor creates the parts once, and later calls just switch,
 * recolour or scale them. Running tweens are kept in members so that a new animation can stop the
 * one it replaces.
 */
#include "meta/map/SagaMapLevelView.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Kit.h"

namespace Driftwood {
namespace {

// The order is also the popping order, left to right, and the number of places sets how many stars
// a node can show.
constexpr std::array<Vec2, 3> KStarPlaces{{{-0.54f, -0.72f}, {0, -0.84f}, {0.54f, -0.72f}}};
constexpr float KStarPopSeconds = 0.3f;
constexpr float KPressSize = 0.88f;

ParticleSettings StarSparks() {
    return {.Picture = "effects/spark",
            .StartColor = Theme::KGold,
            .Burst = 8,
            .Speed{2, 4},
            .Drag = 4,
            .Lifetime{0.35f, 0.55f},
            .Size{0.3f, 0.5f},
            .EndScale = 0.2f};
}

} // namespace

SagaMapLevelView::SagaMapLevelView(Node& node, IAudioService& audioService, const IAnimationConfig& animationConfig)
    : AbstractSagaMapButton(node, {1.9f, 1.9f}),
      _audioService(audioService),
      _animationConfig(animationConfig),
      _icon(AddSprite(node, {})),
      _levelNumber(Kit::AddLabel(node, "_levelNumber", {}, Theme::KTitle.Sized(0.72f), Place::Center({0, 0.04f}))),
      _questResourceGroup(AddSprite(node, "nodes/badge", {0.9f, 0.8f}).Transform()),
      _questResourceIcon(AddSprite(_questResourceGroup, {})) {
    _questResourceIcon.Transform().SetScale(0.35f);
    _questResourceGroup.SetActive(false);
    for (const Vec2 place : KStarPlaces)
        _stars.push_back({&AddSprite(node, "nodes/star", place).Transform(), &AddParticles(node, StarSparks(), place)});
    SetStars(0);
}

void SagaMapLevelView::SetStars(int count) {
    // With a count of 2, indexes 0 and 1 light up and index 2 goes dark. Zero or less hides all of
    // them, and a count above the number of places lights them all.
    for (int i = 0; const Star& star : _stars) star.Picture->SetActive(i++ < count);
}

void SagaMapLevelView::SetIsPressed(bool isPressed) {
    _buttonTween.Kill();
    _starAnimation.Kill();
    // The way down is short and even, while the way back overshoots full size a little before it
    // settles.
    _buttonTween = isPressed ? Tweens::Scale(Transform(), KPressSize, 0.08f)
                             : Tweens::Scale(Transform(), 1, 0.2f).SetEase(Ease::OutBack);
}

void SagaMapLevelView::AnimateToVisible() {
    _scaleTween.Kill();
    // Shrunk before it is shown, or the node would flash at full size.
    Transform().SetScale(0);
    SetVisible(true);
    _scaleTween = Tweens::Scale(Transform(), 1, _animationConfig.QuestLevelAppearDuration)
                      .SetEase(_animationConfig.QuestLevelAppearEase);
}

Task<> SagaMapLevelView::StarsAnimated(int prevStars, int newStars,
                                       const std::function<void(Node&)>& animateStarGained) {
    _starAnimation = Sequence{Transform()};
    // Clamped at both ends, so a range outside the places is cut off. Going from 1 to 3 pops
    // indexes 1 and 2; with nothing gained the sequence stays empty.
    for (int i = std::max(prevStars, 0); i < std::min(newStars, static_cast<int>(_stars.size())); ++i) {
        const Star star = _stars[i];
        star.Picture->SetScale(0);
        const Tween pop = Tweens::Scale(*star.Picture, 1, KStarPopSeconds).SetEase({Ease::OutBack, 8});
        // The star is switched on when its own turn comes, so those further back in the sequence
        // stay hidden until then.
        pop.OnPlay([this, star] {
            star.Picture->SetActive(true);
            star.Particles->Play();
            _audioService.PlaySfx(SfxClipType::Star, 0);
        });
        // The callback is copied, because the pops finish long after this function has returned
        // and the caller's reference may be gone.
        pop.OnComplete([star, animateStarGained] { animateStarGained(*star.Picture); });
        _starAnimation.Append(pop);
    }
    return _starAnimation.Finished();
}

} // namespace Driftwood
