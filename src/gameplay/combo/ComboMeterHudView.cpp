/*
 * Builds and drives the combo meter: a ring that fills, a spinner, a top image and a number, all
 * in one group that can be punched. UpdateFill sets the spin, the sprites and a target for the
 * ring, which Update then approaches frame by frame. The number is set separately, through
 * SetComboAmount.
 */
#include "gameplay/combo/ComboMeterHudView.h"

#include "foundation/motion/IdleMotions.h"
#include "levelflow/text/Formatter.h"
#include "platform/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Kit.h"

namespace Driftwood {

namespace {

constexpr float KFillSpeed = 10;
constexpr float KDegreesPerSecondAndLevel = 45;

Image& AddRing(Node& parent) {
    Image& ring = Kit::AddImage(Kit::AddImage(parent, "hud/combo_back").Transform(), "hud/combo_fill");
    ring.SetFillMethod(Image::FillMethod::Radial);
    ring.SetFillAmount(0);
    return ring;
}

} // namespace

ComboMeterHudView::ComboMeterHudView(Node& node)
    : Behaviour(node),
      _punchGroup(node.AddChild("_punchGroup")),
      _autoRotate(Kit::AddImage(_punchGroup, "hud/combo_spinner").Transform().Add<AutoRotate>(0.0f)),
      _comboProgressImage(AddRing(_punchGroup)),
      _top(Kit::AddImage(_punchGroup, "hud/combo_top")),
      _comboAmountTxt(Kit::AddLabel(_punchGroup, "_comboAmountTxt", {}, Theme::KNumber.Sized(58),
                                    Place::Center({0, 2}, {96, 76}))) {}

void ComboMeterHudView::SetComboAmount(int level) {
    _comboAmountTxt.SetText(Formatter::XAmount(level));
}

void ComboMeterHudView::UpdateFill(int level, float fillAmount) {
    SetComboActive(level > 1);
    // Level 3 turns at 135 degrees a second, and level 0 stands still.
    _autoRotate.Rotation = KDegreesPerSecondAndLevel * static_cast<float>(level);
    _targetFill = Clamp01(fillAmount);
    // A reset to 0 shows at once; other values are approached in Update.
    if (fillAmount == 0) _comboProgressImage.SetFillAmount(0);
}

void ComboMeterHudView::SetComboActive(bool active) {
    // The exchange stores the new state and returns the old one, so sprites are swapped only on a
    // change.
    if (std::exchange(_comboActive, active) == active) return;
    _comboProgressImage.SetSprite(active ? "hud/combo_fill_active" : "hud/combo_fill");
    _top.SetSprite(active ? "hud/combo_top_active" : "hud/combo_top");
}

void ComboMeterHudView::PunchAnimation() {
    if (!_punchTween.IsActive()) _punchTween = Tweens::PunchScale(_punchGroup, Vec2::All(0.1f), 0.3f, 3, 1).KeepAlive();
    // Rewinds a running punch, so quick calls start over instead of adding up.
    _punchTween.Restart();
}

void ComboMeterHudView::Update() {
    // A frame of 0.02 s closes a fifth of the gap. From 0.1 s on, the clamp makes it the whole
    // gap, so the fill doesn't overshoot.
    const float step = Clamp01(Time().DeltaTime * KFillSpeed);
    _comboProgressImage.SetFillAmount(Lerp(_comboProgressImage.FillAmount(), _targetFill, step));
}

} // namespace Driftwood
