#include "foundation/dialogs/DialogsView.h"

#include "foundation/motion/IdleMotions.h"

namespace Driftwood {
namespace {

constexpr float KWait = 0.1f;
constexpr float KBubbleMargin = 40;
constexpr float KBubbleHeight = 340;
constexpr float KBubbleY = 230;
constexpr Place KArrow = Place::BottomRight({-80, 66}, {80, 80});
/// The text wraps short of the arrow's left edge, so that a long last line never runs under it.
constexpr Insets KTextMargin{70, 62, -KArrow.Position.x + KArrow.Size.x / 2 + 24, 56};

/// `side` is -1 for the left and 1 for the right. The picture faces left.
Node& AddCharacter(Node& parent, float side) {
    Node& character = Kit::AddImage(parent, "characters/castaway", Place::Bottom({side * 270, 590})).Transform();
    character.SetScale({side, 1});
    return character;
}

Label& AddBubble(Node& parent) {
    // As wide as the screen, so that on wide screens the corner buttons of the HUD don't peek out beside it.
    const Place place{
        .Position{0, KBubbleY}, .Size{-2 * KBubbleMargin, KBubbleHeight}, .AnchorMin{0, 0}, .AnchorMax{1, 0}};
    Node& bubble = Kit::AddImage(parent, "ui/bubble", place).Transform();
    Kit::AddIcon(bubble, "icons/arrow", KArrow).Transform().Add<FloatAnimation>(8.0f, 6.0f);
    return Kit::AddLabel(bubble, "_dialogText", {}, Theme::KBody.Sized(54).Aligned({0, 1}), Place::Fill(KTextMargin));
}

} // namespace

DialogsView::DialogsView(Node& node, const PanelConfigs& panels)
    : PanelView(node, panels.Dialog, Theme::Layers::KDialog),
      _leftVersion(AddCharacter(PanelRect(), -1)),
      _rightVersion(AddCharacter(PanelRect(), 1)),
      _dialogText(AddBubble(PanelRect())),
      _forwardButton(Kit::AddTapArea<ReactiveButton>(node, "_forwardButton")) {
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

} // namespace Driftwood
