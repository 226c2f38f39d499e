#pragma once

#include "foundation/buttons/ReactiveButton.h"
#include "foundation/panels/PanelConfig.h"
#include "platform/ui/Kit.h"

namespace Driftwood {

struct PlacedNode;

/// The base of every panel's view: a canvas that keeps taps from what is behind it, and a rectangle that comes and
/// goes.
///
///     ComingSoonView::ComingSoonView(Node& node, const PanelConfigs& panels)
///         : PanelView(node, panels.Pop), _paper(AddFrame(1000, Localize("coming_soon_title")).Paper),
///           _reviewButton(Kit::AddButton<ReactiveButton>(_paper, "_reviewButton", {.Text = ...}, ...)) {
///         AddCloseButton(_paper);
///     }
class PanelView : public View {
public:
    /// Throws if the panel has none.
    IButton& CloseButton() const { return *_closeButton; }

    /// Each plays its tween from the start and returns it. The view is visible from Show until the end of Hide.
    Tween Show();
    Tween Hide();
    /// Stops both where they stand.
    void StopAnimations();
    /// Puts the view over the other panels that are on screen.
    void BringToFront();
    /// Where a part of this panel, as the stage has just placed it, lies on screen once the panel has come in,
    /// however far its show has got.
    Rect RestingScreenBounds(const PlacedNode& part) const;

protected:
    PanelView(Node& node, const PanelConfig& panelConfig, Sorting sorting = Theme::Layers::KPanel);

    const PanelConfig& Config() const { return _panelConfig; }
    /// What slides or scales. It fills the safe area; build the panel inside it.
    Node& PanelRect() const { return _panelRect; }
    /// Shrinks the panel rectangle to the part of the safe area that a HUD's `bars` leave, so that the HUD stays in
    /// sight while the panel is open.
    void KeepClearOf(Insets bars) const { _panelRect.SetPlace(Place::Fill(bars)); }
    /// Lies still behind the panel rectangle, fills the screen, and swallows taps.
    Node& Background() const { return _background; }
    float CalculateXOffsetPosition() const { return _canvas.ReferenceResolution().x; }
    /// From the panel rectangle's space to the screen, once the panel has come in.
    Affine RestingPanelToScreen() const;

    /// In the middle of the panel rectangle. It shrinks to fit a rectangle that is too short for it.
    Kit::PanelFrame AddFrame(float height, std::string title, std::string titleName = "_titleText") const;
    void AddCloseButton(Node& paper) { SetCloseButton(Kit::AddCloseButton<ReactiveButton>(paper)); }
    void SetCloseButton(ReactiveButton& button) { _closeButton = button; }

    virtual Tween CreateShowAnimation();
    virtual Tween CreateHideAnimation();

private:
    Affine WorldToScreen() const;

    const PanelConfig& _panelConfig;
    Sorting _sorting;
    Canvas& _canvas;
    Node& _background;
    Node& _panelRect;
    Handle<ReactiveButton> _closeButton;
    Tween _showAnimation;
    Tween _hideAnimation;
};

} // namespace Driftwood
