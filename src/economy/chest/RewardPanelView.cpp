#include "economy/chest/RewardPanelView.h"

#include "foundation/dialogs/DialogSubject.h"
#include "foundation/motion/IdleMotions.h"
#include "levelflow/screens/MainScreenLayout.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/text/Localization.h"
#include "presentation/config/IAnimationConfig.h"

namespace Driftwood {
namespace {

/// The chest's middle is below that of the screen, which its items fan out from. The panel's middle is that of the
/// room between the map HUD's bars, a little lower than the screen's.
constexpr Vec2 KChestCenter{0, -110};
constexpr Vec2 KChestSize{540, 518};
/// Just over the chest: above it, its items fan out as far as half the screen's width.
constexpr Vec2 KRibbonCenter = KChestCenter + Vec2{0, KChestSize.y / 2 + 66};
/// Under the chest, and clear of the quest button.
constexpr Vec2 KBottomTextCenter = KChestCenter - Vec2{0, 480};

/// Returns the twinkling around the chest, with the turning light behind it.
ParticleSystem& AddRotunda(Node& parent) {
    Image& glow = Kit::AddImage(parent, "effects/glow", Place::Center(KChestCenter, Vec2::All(1300)));
    glow.SetColor(Theme::KGold.WithAlpha(0.7f));
    Image& rays = Kit::AddImage(parent, "effects/rays", Place::Center(KChestCenter, Vec2::All(1300)));
    rays.SetColor(Theme::KSand.WithAlpha(0.8f));
    rays.Transform().Add<AutoRotate>(-14.0f);
    return AddParticles(parent,
                        {.Picture = "effects/spark",
                         .Colors{Color::White(), Theme::KGold},
                         .Rate = 9,
                         .Loop = true,
                         .Radius{280, 420},
                         .Speed{10, 40},
                         .Lifetime{0.8f, 1.3f},
                         .Size{40, 84},
                         .Spin{-60, 60},
                         .FadeIn = 0.4f,
                         .FadeOut = 0.5f},
                        KChestCenter);
}

ParticleSystem& AddRisingGold(Node& parent) {
    return AddParticles(parent,
                        {.Picture = "effects/star",
                         .Colors{Theme::KGold, Theme::KSand, Color::White()},
                         .Rate = 14,
                         .Loop = true,
                         .Area{300, 40},
                         .Direction{60, 120},
                         .Speed{260, 420},
                         .Lifetime{0.9f, 1.3f},
                         .Size{28, 54},
                         .EndScale = 0.4f,
                         .Spin{-120, 120},
                         .FadeOut = 0.5f},
                        KChestCenter + Vec2{0, 80});
}

ParticleSystem& AddConfetti(Node& parent) {
    return AddParticles(parent,
                        {.Picture = "effects/confetti",
                         .Colors{Theme::KGold, Theme::KCoral, Theme::KWater, Theme::KLeaf, Theme::KPaper},
                         .Burst = 70,
                         .Direction{35, 145},
                         .Speed{900, 2400},
                         .Gravity{0, -1400},
                         .Drag = 2.2f,
                         .Lifetime{1.4f, 2.1f},
                         .Size{24, 40},
                         .Rotation{0, 360},
                         .Spin{-540, 540}},
                        KChestCenter);
}

/// The title, and in front of it the chest, which jumps up. The chest rests at anchored position zero, and turns and
/// squashes about its foot.
Node& AddChestRect(Node& parent) {
    Node& ribbon = Kit::AddImage(parent, "ui/ribbon", Place::Center(KRibbonCenter, {760, 170})).Transform();
    Kit::AddLabel(ribbon, "_topText", Localize("chest_title"), Theme::KTitle, Place::Center({0, 16}, {500, 96}));
    Node& ground = parent.AddChild(Place::Center(KChestCenter - Vec2{0, KChestSize.y / 2}));
    return ground.AddChild("Chest", Place::Center({}, KChestSize).WithPivot({0.5f, 0}));
}

} // namespace

RewardPanelView::RewardPanelView(Node& node, const PanelConfigs& panels, const IAnimationConfig& animationConfig)
    : PanelView(node, panels.Pop),
      _animationConfig(animationConfig),
      _rotundaParticleSystem(AddRotunda(PanelRect())),
      _particleSystem(AddRisingGold(PanelRect())),
      _chestRect(AddChestRect(PanelRect())),
      _closedChest(Kit::AddImage(_chestRect, "chests/closed", Place::Fill()).Transform()),
      _openChest(Kit::AddImage(_chestRect, "chests/open", Place::Fill()).Transform()),
      _confettiParticleSystem(AddConfetti(PanelRect())),
      _bottomText(
          Kit::AddLabel(PanelRect(), "_bottomText", {}, Theme::KTitle, Place::Center(KBottomTextCenter, {900, 110}))),
      _tapToContinueButton(Kit::AddTapArea<ReactiveButton>(node, "_tapToContinueButton")) {
    KeepClearOf(MainScreenLayout::KHudBars);
    _bottomText.Transform().Add<FloatAnimation>(8.0f, 4.0f);
    // The dialogue about the star track comes with the first chest, and speaks of it.
    _chestRect.Add<DialogSubject>();
    _bottomText.Transform().Add<DialogSubject>();
}

void RewardPanelView::Reset() {
    _rewardSequence.Kill();
    _tapToContinueButton.SetVisible(false);
    SetChestOpen(false);
    _chestRect.SetAnchoredPosition({});
    _particleSystem.StopAndClear();
    _rotundaParticleSystem.Play();
}

Task<> RewardPanelView::AnimateChestOpening() {
    Reset();
    _rewardSequence = AnimateChestOpen();
    return _rewardSequence.Finished();
}

Sequence RewardPanelView::AnimateChestOpen() {
    const IAnimationConfig& config = _animationConfig;
    const auto turn = [&](float degrees, float duration) {
        return Tweens::Rotate(_chestRect, degrees, duration, config.ChestRotateMode).SetEase(config.ChestRotateEase);
    };
    const float firstTurn = config.ChestRotateDuration / static_cast<float>(config.ChestRotateLoops);

    const Sequence chest{Transform()};
    // Like the icons that fly out of it, the chest ignores the time scale.
    chest.SetUnscaled();
    return chest.AppendCallback([this] { _rotundaParticleSystem.Stop(); })
        .Append(
            Tweens::ScaleY(_chestRect, config.ChestScaleY, config.ChestScaleYDuration).SetEase(config.ChestScaleYEase))
        .Join(turn(config.ChestRotateVector.z, firstTurn))
        .Insert(firstTurn,
                turn(-config.ChestRotateVector.z, config.ChestRotateDuration).SetYoyoLoops(config.ChestRotateLoops))
        .AppendCallback([this] {
            SetChestOpen(true);
            _confettiParticleSystem.Play();
            _particleSystem.Play();
            _onChestOpened.Publish();
        })
        .Append(Tweens::AnchoredJump(_chestRect, config.ChestJumpVector, config.ChestJumpPower, config.JumpDuration)
                    .SetEase(config.ChestJumpEase))
        .Append(Tweens::AnchoredMoveY(_chestRect, 0, config.JumpDuration / 3).SetEase(config.ChestJumpEaseReturn));
}

void RewardPanelView::SetChestOpen(bool open) {
    _chestRect.SetScale(1);
    _chestRect.SetRotation(0);
    _openChest.SetActive(open);
    _closedChest.SetActive(!open);
}

} // namespace Driftwood
