#pragma once

#include "platform/text/Label.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Theme.h"

/// The pieces that every view is built from. Each Add function makes a child of `parent`.
/// A `name` is the view's field for the piece ("_playButton"); the driver finds it by that.
namespace Driftwood::Kit {

/// Turns the node itself into a full-screen canvas.
Canvas& MakeCanvas(Node& node, Sorting sorting, CameraKind camera = CameraKind::Ui);
/// A child of a canvas that keeps clear of the notch and the bottom inset.
Node& AddSafeArea(Node& canvas);
/// Fills its parent and swallows taps.
Node& AddTapBlocker(Node& parent);
/// Dims its parent's whole rectangle.
Image& AddShade(Node& parent);

/// Stretched or sliced to the place's size; without one, at its own size.
Image& AddImage(Node& parent, Sprite sprite, const Place& place = {});
/// Keeps its shape inside the place, whatever sprite it is given later.
Image& AddIcon(Node& parent, Sprite sprite, const Place& place = {});
/// Covers its parent.
Image& AddBackdrop(Node& parent, Sprite sprite);

Label& AddLabel(Node& parent, std::string name, std::string text, const TextStyle& style, const Place& place);

struct Badge {
    Image& Background;
    Label& Text;
};

/// A number or a word on a small coloured capsule.
Badge AddBadge(Node& parent, std::string name, Sprite background, const Place& place);
Slider& AddBar(Node& parent, Sprite fill, const Place& place);

/// How far a panel frame's ribbon stands out above its paper.
inline constexpr float KRibbonOverhang = 45;

struct PanelFrame {
    /// Place the panel's content in here; the first 170 units from the top are under the ribbon.
    Node& Paper;
    Image& Ribbon;
    Label& Title;
};

/// Paper on wood with a ribbon title, in the middle of its parent.
PanelFrame AddPanelFrame(Node& parent, float height, std::string title, std::string titleName = "_titleText");

enum class ButtonColor { Green, Orange, Blue, Red, Wood };

struct ButtonLook {
    ButtonColor Face = ButtonColor::Green;
    /// With both, the icon stands left of the text.
    std::optional<std::string> Text{};
    Sprite Icon{};
    bool Round = false;
};

/// Draws a button on `node`, which must have its size.
ButtonParts BuildButton(Node& node, const ButtonLook& look);

template <class TButton = Button>
TButton& AddButton(Node& parent, std::string name, const ButtonLook& look, const Place& place) {
    Node& node = parent.AddChild(std::move(name), place);
    return node.Add<TButton>(BuildButton(node, look));
}

/// A button that shows nothing of its own.
template <class TButton = Button>
TButton& AddTapArea(Node& parent, std::string name, const Place& place = Place::Fill()) {
    return parent.AddChild(std::move(name), place).Add<TButton>();
}

/// The red cross on a panel's upper right corner.
template <class TButton = Button>
TButton& AddCloseButton(Node& paper, std::string name = "_closeButton") {
    return AddButton<TButton>(paper, std::move(name), {.Face = ButtonColor::Red, .Icon = "icons/close", .Round = true},
                              Place::TopRight({-44, -56}, Theme::KRoundButtonSize));
}

} // namespace Driftwood::Kit
