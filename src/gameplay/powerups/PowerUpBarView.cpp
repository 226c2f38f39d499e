/*
 * Lays out the row of four power-up buttons and gives three of them their animations. Once the
 * extension's button is hidden, which MatchBarPresenter does when the extra slot opens, Update()
 * slides the row sideways so that the remaining three are centred.
 */
#include "gameplay/powerups/PowerUpBarView.h"

#include "gameplay/powerups/BombPowerUpAnimation.h"
#include "gameplay/powerups/RevertPowerUpAnimation.h"
#include "gameplay/powerups/ShufflePowerUpAnimation.h"
#include "platform/Engine.h"

namespace Driftwood {
namespace {

constexpr Vec2 KButtonSize{184, 184};
constexpr float KSpacing = 236;
constexpr float KRowHeight = 130;

Node& AddRow(Node& node) {
    Kit::MakeCanvas(node, Theme::Layers::KHud, CameraKind::Main);
    return Kit::AddSafeArea(node).AddChild(Place::Bottom({0, KRowHeight}));
}

} // namespace

PowerUpBarView::PowerUpBarView(Node& node, IAnimationService& animationService,
                               IPowerUpAnimationProgressModel& progressModel)
    : Behaviour(node),
      _row(AddRow(node)),
      _revertPowerUpButtonView(AddButton("_revertPowerUpButtonView")),
      _shufflePowerUpButtonView(AddButton("_shufflePowerUpButtonView")),
      _bombPowerUpButtonView(AddButton("_bombPowerUpButtonView")),
      _matchBarExtension(AddButton("_matchBarExtension")) {
    // A point 100 units above the node's middle, shared by the shuffle and the bomb.
    Node& boardCenter = node.AddChild(Place::Center({0, 100}));
    _revertPowerUpButtonView.PowerUpIcon().Add<RevertPowerUpAnimation>(animationService, progressModel);
    _shufflePowerUpButtonView.PowerUpIcon().Add<ShufflePowerUpAnimation>(animationService, progressModel, boardCenter);
    _bombPowerUpButtonView.PowerUpIcon().Add<BombPowerUpAnimation>(animationService, progressModel, boardCenter);
    Kit::AddIcon(_matchBarExtension.PowerUpIcon(), "icons/powerup_extension", Place::Fill(Insets::All(6)));
}

void PowerUpBarView::Update() {
    if (_matchBarExtension.Transform().Active()) return;
    // Not at once, or a double tap on the extension would land on the bomb.
    constexpr float KWait = 0.6f;
    constexpr float KGlide = 0.4f;
    _secondsWithoutExtension += Time().UnscaledDeltaTime;
    // 0 until 0.6 s, 0.5 at 0.8 s, and 1 from 1.0 s on, where the clamp holds it.
    const float progress = Clamp01((_secondsWithoutExtension - KWait) / KGlide);
    // The three buttons left over sit at -354, -118 and 118, so their middle is at -118. Half a
    // spacing, 118, brings it to 0.
    _row.SetAnchoredPosition({EasedValue(0.0f, KSpacing / 2, progress, Ease::InOutQuad), KRowHeight});
}

PowerUpButtonView& PowerUpBarView::AddButton(std::string_view field) {
    // Counts the buttons already in the row, so the order of the calls is the order from left to
    // right: -354, -118, 118 and 354.
    const float x = (static_cast<float>(_row.Children().size()) - 1.5f) * KSpacing;
    return _row.AddChild(Place::Center({x, 0}, KButtonSize))
        .Add<PowerUpButtonView>("PowerUpBarView/" + std::string{field});
}

} // namespace Driftwood
