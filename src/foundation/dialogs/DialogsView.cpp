#include "foundation/dialogs/DialogsView.h"

#include "foundation/dialogs/DialogSubject.h"
#include "foundation/motion/IdleMotions.h"
#include "platform/Engine.h"
#include "platform/scene/Stage.h"

namespace Driftwood {
namespace {

constexpr float KWait = 0.1f;
constexpr float KBubbleMargin = 40;
constexpr float KBubbleHeight = 340;
/// How far the castaway stands out above her bubble.
constexpr float KCharacterRise = 430;
/// The bubble's lower edge, above the bottom of the safe area, where nothing asks for the room.
constexpr float KSpeakerY = 60;
/// Between the castaway or her bubble and what she leaves in sight.
constexpr float KClearance = 12;
/// Where room is short she stands smaller, but never so small that her words are hard to read.
constexpr int KSmallestPercent = 60;
constexpr int KPercentStep = 5;
constexpr Place KArrow = Place::BottomRight({-80, 66}, {80, 80});
/// The text wraps short of the arrow's left edge, so that a long last line never runs under it.
constexpr Insets KTextMargin{70, 62, -KArrow.Position.x + KArrow.Size.x / 2 + 24, 56};

/// As wide as the screen, with the bubble at its foot and the castaway's head at its top.
Node& AddSpeaker(Node& parent) {
    return parent.AddChild("Speaker", {.Position{0, KSpeakerY},
                                       .Size{0, KBubbleHeight + KCharacterRise},
                                       .AnchorMin{0, 0},
                                       .AnchorMax{1, 0},
                                       .Pivot{0.5f, 0}});
}

/// `side` is -1 for the left and 1 for the right. The picture faces left.
Node& AddCharacter(Node& speaker, float side) {
    Node& character =
        Kit::AddImage(speaker, "characters/castaway", Place::Top({side * 270, 0}).WithPivot({0.5f, 1})).Transform();
    character.SetScale({side, 1});
    return character;
}

Node& AddBubble(Node& speaker) {
    // As wide as the screen, so that on wide screens the corner buttons of the HUD don't peek out beside it.
    const Place place{.Size{-2 * KBubbleMargin, KBubbleHeight}, .AnchorMin{0, 0}, .AnchorMax{1, 0}, .Pivot{0.5f, 0}};
    Node& bubble = Kit::AddImage(speaker, "ui/bubble", place).Transform();
    Kit::AddIcon(bubble, "icons/arrow", KArrow).Transform().Add<FloatAnimation>(8.0f, 6.0f);
    return bubble;
}

Rect Grown(const Rect& rect, float by) {
    return Rect::Around(rect.Center(), rect.Size() + Vec2::All(2 * by));
}

} // namespace

/// Places the castaway at the end of the first frame in which her dialogue is on screen, when a panel that opened
/// together with it is on screen too.
class DialogsView::Placement final : public Behaviour {
public:
    Placement(Node& node, DialogsView& view) : Behaviour(node), _view(view) {}

    void Arm() { _armed = true; }
    void LateUpdate() override {
        if (std::exchange(_armed, false)) _view.StandClearOfTheSubjects();
    }

private:
    DialogsView& _view;
    bool _armed = false;
};

DialogsView::DialogsView(Node& node, const PanelConfigs& panels)
    : PanelView(node, panels.Dialog, Theme::Layers::KDialog),
      _speaker(AddSpeaker(PanelRect())),
      _leftVersion(AddCharacter(_speaker, -1)),
      _rightVersion(AddCharacter(_speaker, 1)),
      _bubble(AddBubble(_speaker)),
      _dialogText(
          Kit::AddLabel(_bubble, "_dialogText", {}, Theme::KBody.Sized(54).Aligned({0, 1}), Place::Fill(KTextMargin))),
      _forwardButton(Kit::AddTapArea<ReactiveButton>(node, "_forwardButton")),
      _placement(node.Add<Placement>(*this)) {
    // Light, because the dialogue talks about what is on the map behind it.
    Kit::AddShade(Background()).SetAlpha(0.18f);
}

std::vector<std::string> DialogsView::SplitText(std::string_view text) {
    std::vector<std::string> words;
    bool tagOpen = false;
    for (size_t start = 0; start <= text.size();) {
        const std::string_view piece = text.substr(start, text.find(' ', start) - start);
        start += piece.size() + 1;
        if (tagOpen)
            words.back().append(" ").append(piece);
        else
            words.emplace_back(piece);
        tagOpen = (tagOpen || piece.find('<') != piece.npos) && piece.find('>') == piece.npos;
    }
    return words;
}

Task<> DialogsView::ShowDialog(DialogCharacterPosition characterPosition) {
    _dialogText.SetText({});
    _leftVersion.SetActive(characterPosition == DialogCharacterPosition::Left);
    _rightVersion.SetActive(characterPosition == DialogCharacterPosition::Right);
    _placement.Arm();
    return Show().Finished();
}

Sequence DialogsView::SetDialogText(std::string_view text) {
    _dialogText.SetText({});
    const Sequence reveal{Transform()};
    for (const std::string& word : SplitText(text))
        reveal.AppendCallback([this, word] { _dialogText.SetText(_dialogText.Text() + word + " "); })
            .AppendInterval(KWait);
    return reveal;
}

void DialogsView::StandClearOfTheSubjects() {
    const Affine screenToPanel = RestingPanelToScreen().Inverse();
    std::vector<Rect> subjects;
    for (const PlacedNode& placed : Engine::Current().World().Arrange()) {
        const Node& node = *placed.Source;
        if (!node.Get<Graphic>() || placed.Where.Alpha <= 0 || !node.GetInParent<DialogSubject>()) continue;
        const PanelView* panel = node.GetInParent<PanelView>();
        const Rect onScreen =
            panel ? panel->RestingScreenBounds(placed) : placed.Where.LocalToScreen.BoundsOf(placed.Where.LocalRect);
        subjects.push_back(Grown(screenToPanel.BoundsOf(onScreen), KClearance));
    }

    _speaker.SetAnchoredPosition({0, KSpeakerY});
    _speaker.SetScale(1);
    const Affine panelFromWorld = PanelRect().LocalToWorld().Inverse();
    const auto inPanel = [&](const Node& part) {
        return (panelFromWorld * part.LocalToWorld()).BoundsOf(part.LocalRect());
    };
    const Rect parts[] = {inPanel(_bubble), inPanel(_leftVersion.Active() ? _leftVersion : _rightVersion)};
    // She rises and shrinks about the speaker's pivot, the middle of her bubble's lower edge, which is her lowest.
    const Vec2 foot = (panelFromWorld * _speaker.LocalToWorld()).Origin;
    const float top = PanelRect().LocalRect().Max.y;
    const auto standing = [&](const Rect& part, float rise, float scale) {
        const Vec2 raisedFoot = foot + Vec2{0, rise};
        return Rect{raisedFoot + (part.Min - foot) * scale, raisedFoot + (part.Max - foot) * scale};
    };
    const auto clearAt = [&](float rise, float scale) {
        return std::ranges::all_of(parts, [&](const Rect& part) {
            const Rect moved = standing(part, rise, scale);
            return moved.Max.y <= top &&
                   std::ranges::none_of(subjects, [&](const Rect& subject) { return subject.Overlaps(moved); });
        });
    };
    // Each subject offers the place right above it. Of the places that hide none, she takes the one where she can
    // stand largest, and of those the lowest; if none is clear, she keeps her usual place.
    std::vector<float> rises{0};
    for (const Rect& subject : subjects)
        if (subject.Max.y > foot.y) rises.push_back(subject.Max.y - foot.y);
    std::ranges::sort(rises);
    for (int percent = 100; percent >= KSmallestPercent; percent -= KPercentStep) {
        const float scale = static_cast<float>(percent) / 100;
        if (const auto clear = std::ranges::find_if(rises, [&](float rise) { return clearAt(rise, scale); });
            clear != rises.end()) {
            _speaker.SetAnchoredPosition({0, KSpeakerY + *clear});
            _speaker.SetScale(scale);
            return;
        }
    }
}

} // namespace Driftwood
