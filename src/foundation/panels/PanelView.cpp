/*
 * Builds a panel's canvas, tap blocker and moving rectangle, plays its show and hide tweens, and
 * orders it among the visible panels. The tweens come from the panel's config, are kept for
 * replay, and switch the view's visibility through callbacks. The geometry methods work out where
 * parts will lie when the show is over, even while it is still running.
 */
#include "foundation/panels/PanelView.h"

#include "platform/Engine.h"
#include "platform/scene/Stage.h"
#include "platform/ui/FitInParent.h"

namespace Driftwood {
namespace {

// One list shared by the views through the engine's singleton, with the frontmost view last.
struct PanelStack {
    std::vector<Handle<PanelView>> BackToFront;
};

} // namespace

PanelView::PanelView(Node& node, const PanelConfig& panelConfig, Sorting sorting)
    : View(node),
      _panelConfig(panelConfig),
      _sorting(sorting),
      _canvas(Kit::MakeCanvas(node, sorting)),
      _background(Kit::AddTapBlocker(node)),
      _panelRect(Kit::AddSafeArea(node).AddChild("Panel", Place::Fill())) {}

Kit::PanelFrame PanelView::AddFrame(float height, std::string title, std::string titleName) const {
    const Kit::PanelFrame frame = Kit::AddPanelFrame(_panelRect, height, std::move(title), std::move(titleName));
    frame.Paper.Add<FitInParent>(Insets{.Top = Kit::KRibbonOverhang});
    return frame;
}

Tween PanelView::Show() {
    // A hide that is still running would end by hiding what is being shown.
    _hideAnimation.Pause();
    // A tween that is still active is reused; otherwise a new one is made before the restart.
    if (!_showAnimation.IsActive()) _showAnimation = CreateShowAnimation();
    _showAnimation.Restart();
    return _showAnimation;
}

Tween PanelView::Hide() {
    if (!_hideAnimation.IsActive()) _hideAnimation = CreateHideAnimation();
    _hideAnimation.Restart();
    return _hideAnimation;
}

void PanelView::StopAnimations() {
    _showAnimation.Pause();
    _hideAnimation.Pause();
}

void PanelView::BringToFront() {
    std::vector<Handle<PanelView>>& stack = Engine::Current().Singleton<PanelStack>().BackToFront;
    // Drops views that are gone or hidden, and this one, so that it can go in again at the end.
    // The null test comes first because the others use the view.
    std::erase_if(stack,
                  [this](const Handle<PanelView>& view) { return !view || !view->Visible() || view.Get() == this; });
    stack.emplace_back(*this);
    // Renumbers the whole list. If A, B and C all have base order 100 and A comes to the front, B
    // gets 100, C 101 and A 102.
    for (int depth = 0; const Handle<PanelView>& view : stack)
        view->Transform().SetSortingOrder(view->_sorting.Order + depth++);
}

Rect PanelView::RestingScreenBounds(const PlacedNode& part) const {
    const Affine panelToScreen = WorldToScreen() * _panelRect.LocalToWorld();
    // Reads right to left: the part goes to the screen, back into the panel's own space, then out
    // through the resting transform. This cancels the tween's offset: with the panel 500 pixels
    // right of rest at full scale, a part at x 620 has its resting place at 120.
    return (RestingPanelToScreen() * panelToScreen.Inverse() * part.Where.LocalToScreen).BoundsOf(part.Where.LocalRect);
}

Affine PanelView::RestingPanelToScreen() const {
    // Every show ends with the rectangle as it was built: unscaled, at its anchors.
    const Affine resting = Affine::From(_panelRect.LocalPosition() - _panelRect.AnchoredPosition(), 0, {1, 1});
    return WorldToScreen() * _panelRect.Parent()->LocalToWorld() * resting;
}

Affine PanelView::WorldToScreen() const {
    return Engine::Current().World().GetCamera(_canvas.WorldCamera()).WorldToScreen();
}

Tween PanelView::CreateShowAnimation() {
    return _panelConfig.CreateShowAnimation(_panelRect, CalculateXOffsetPosition(), [this] { SetVisible(true); });
}

Tween PanelView::CreateHideAnimation() {
    return _panelConfig.CreateHideAnimation(_panelRect, CalculateXOffsetPosition(), [this] { SetVisible(false); });
}

} // namespace Driftwood
