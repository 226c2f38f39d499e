/*
 * Assembles the game's standard interface pieces from nodes, images, labels and hit areas, with
 * sizes and colours from the theme. The functions add children to a given node and return the part
 * a caller goes on to use. Most images pass through AddFitted, which settles their size. A safe
 * area needs a canvas with an adjuster above it, as MakeCanvas sets up.
 */
#include "platform/ui/Kit.h"

#include "platform/input/HitArea.h"
#include "platform/ui/CanvasAdjuster.h"

#include <array>

namespace Driftwood::Kit {
namespace {

// The name is also the middle of the sprite paths that BuildButton puts together.
struct ButtonPaint {
    const char* Name;
    Color Outline;
};

// Indexed by the number of `look.Face`, so the order here must follow that enum.
constexpr std::array<ButtonPaint, 5> KButtonPaints{{
    {"green", Color::Hex(0x1C5E1A)},
    {"orange", Color::Hex(0x8A3F08)},
    {"blue", Color::Hex(0x0E4C7C)},
    {"red", Color::Hex(0x7E1C18)},
    {"wood", Theme::KDarkWood},
}};

/// The face of a button ends this far above its lower edge.
constexpr float KLipHeight = 14;
constexpr float KRibbonHeight = 170;

Image& AddFitted(Node& parent, Sprite sprite, Place place, Image::Fit fit) {
    // The sprite's own size is used when the place gives none and is anchored to a single point. A
    // stretched place keeps its zero size, which there means no change from its anchors.
    if (sprite && place.Size == Vec2{} && place.AnchorMin == place.AnchorMax) place.Size = sprite->Size;
    return parent.AddChild(place).Add<Image>(sprite, fit);
}

} // namespace

Canvas& MakeCanvas(Node& node, Sorting sorting, CameraKind camera) {
    node.SetSorting(sorting);
    Canvas& canvas = node.Add<Canvas>(camera, Theme::KReferenceResolution);
    // The adjuster has to come after the canvas, since its constructor throws if it finds none.
    node.Add<CanvasAdjuster>();
    return canvas;
}

Node& AddSafeArea(Node& canvas) {
    Node& content = canvas.AddChild("SafeArea");
    canvas.GetInParent<CanvasAdjuster>()->KeepInSafeArea(content);
    return content;
}

Node& AddTapBlocker(Node& parent) {
    return parent.AddChild("TapBlocker", Place::Fill()).Add<HitArea>().Transform();
}

Image& AddShade(Node& parent) {
    Image& shade = AddImage(parent, "ui/white", Place::Fill());
    shade.SetColor(Theme::KShade);
    return shade;
}

Image& AddImage(Node& parent, Sprite sprite, const Place& place) {
    return AddFitted(parent, sprite, place, Image::Fit::Stretch);
}

Image& AddIcon(Node& parent, Sprite sprite, const Place& place) {
    return AddFitted(parent, sprite, place, Image::Fit::Contain);
}

Image& AddBackdrop(Node& parent, Sprite sprite) {
    return AddFitted(parent, sprite, Place::Fill(), Image::Fit::Cover);
}

Label& AddLabel(Node& parent, std::string name, std::string text, const TextStyle& style, const Place& place) {
    return parent.AddChild(std::move(name), place).Add<Label>(style, std::move(text));
}

Badge AddBadge(Node& parent, std::string name, Sprite background, const Place& place) {
    Image& capsule = AddImage(parent, background, place);
    // The text follows the capsule's resolved height: 100 high gives a size of 62. The given name
    // goes to the label, not to the capsule.
    const TextStyle style = Theme::KNumber.Sized(capsule.Transform().Size().y * 0.62f);
    return {capsule, AddLabel(capsule.Transform(), std::move(name), {}, style, Place::Fill({12, 2, 12, 6}))};
}

Slider& AddBar(Node& parent, Sprite fill, const Place& place) {
    Node& track = AddImage(parent, "ui/bar_track", place).Transform();
    // The fill sits in a child inset by 6 on all sides, so the track shows around it, while the
    // slider itself is on the track.
    return track.Add<Slider>(AddImage(track.AddChild(Place::Fill(Insets::All(6))), fill, Place::Fill()));
}

PanelFrame AddPanelFrame(Node& parent, float height, std::string title, std::string titleName) {
    Node& paper = AddImage(parent, "ui/panel", Place::Center({}, {Theme::KPanelWidth, height})).Transform();
    paper.Add<HitArea>();
    // Taking off half the height puts the ribbon's top edge, for a centred pivot, KRibbonOverhang
    // above the paper's.
    Image& ribbon =
        AddImage(paper, "ui/ribbon", Place::Top({0, KRibbonOverhang - KRibbonHeight / 2}, {760, KRibbonHeight}));
    return {paper, ribbon,
            AddLabel(ribbon.Transform(), std::move(titleName), std::move(title), Theme::KTitle.Sized(72),
                     Place::Center({0, 16}, {500, 96}))};
}

ButtonParts BuildButton(Node& node, const ButtonLook& look) {
    // `at` throws for a face that has no entry.
    const ButtonPaint& paint = KButtonPaints.at(static_cast<size_t>(look.Face));
    const std::string shape = look.Round ? "ui/round_" : "ui/button_";
    // A round green button uses "ui/round_green" and "ui/round_green_pressed"; all colours of a
    // shape share one grey sprite when disabled.
    ButtonParts parts{.Normal = Sprite{shape + paint.Name},
                      .Pressed = Sprite{shape + paint.Name + "_pressed"},
                      .Disabled = Sprite{shape + "grey"}};
    parts.TargetGraphic = &AddImage(node, parts.Normal, Place::Fill());
    // The outer node keeps clear of the lip and the inner one is the content. Button moves the
    // content to anchored position zero at rest, which would upset the inset if both were one
    // node.
    parts.Content = &node.AddChild(Place::Fill({.Bottom = KLipHeight})).AddChild(Place::Fill());

    // The node needs its final height before this call. At 114 high the face is 100 and the icon
    // 66.
    const float iconSize = (node.Size().y - KLipHeight) * 0.66f;
    Insets textMargin{26, 12, 26, 12};
    if (look.Icon) {
        const Vec2 size = Vec2::All(iconSize);
        parts.Icon = &AddIcon(*parts.Content, look.Icon,
                              look.Text ? Place::Left({30 + iconSize / 2, 0}, size) : Place::Center({}, size));
        // A 66 wide icon spans 30 to 96 from the left, and the text then starts at 102.
        textMargin.Left += iconSize + 10;
    }
    if (look.Text) {
        // The text shrinks on low buttons but never exceeds the theme's size: an icon size of 66
        // caps it at about 47.5, even when no icon is shown.
        const TextStyle style = Theme::KButtonText.Sized(std::min(Theme::KButtonText.Size, iconSize * 0.72f));
        parts.Text = &AddLabel(*parts.Content, {}, *look.Text, style.Outlined(paint.Outline), Place::Fill(textMargin));
    }
    return parts;
}

} // namespace Driftwood::Kit
