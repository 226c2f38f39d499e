/*
 * Builds the panel's nodes: a shade with a masked hole, a framed paper at the bottom, a row of
 * cards and the confirm button. The cards are created once, enough for the quest with the most
 * looks, and the presenter fills them later. The presenter also moves the mask's node, which
 * shifts the hole.
 */
#include "meta/decorations/QuestDecorationSelectorPanelView.h"

#include "foundation/extensions/Colors.h"
#include "meta/quests/IQuestsConfig.h"
#include "platform/ui/StackLayout.h"

namespace Driftwood {
namespace {

constexpr float KPanelHeight = 660;
constexpr Vec2 KCardSize{252, 264};

} // namespace

QuestDecorationItemView::QuestDecorationItemView(Node& node)
    : View(node),
      _backgroundImage(Kit::AddImage(node, "ui/card", Place::Fill())),
      _decorationImage(Kit::AddIcon(node, {}, Place::Fill({6, 0, 6, 12}))),
      _checkmark(Kit::AddIcon(node, "icons/check", Place::TopRight({-26, -22}, {84, 84})).Transform()),
      _selectButton(Kit::AddTapArea<ReactiveButton>(node, "_selectButton")) {}

void QuestDecorationItemView::SetIsSelected(bool selected) {
    _backgroundImage.SetColor(selected ? Colors::QuestDecorationSelectedColor : Color::White());
    _checkmark.SetActive(selected);
}

// Members are initialized in the order of declaration, so _paper exists before the button that is
// placed on it.
QuestDecorationSelectorPanelView::QuestDecorationSelectorPanelView(Node& node, const PanelConfigs& panels,
                                                                   const IQuestsConfig& quests)
    : PanelView(node, panels.Dialog),
      _invertedMaskRect(Background().AddChild(Place::Center({}, {640, 640}))),
      _paper(AddFrame(KPanelHeight, Localize("decoration_title")).Paper),
      _confirmButton(Kit::AddButton<ReactiveButton>(_paper, "_confirmButton", {.Text = Localize("decoration_confirm")},
                                                    Place::Bottom({0, 150}, {440, 136}))) {
    Kit::AddShade(Background()).SetMask(_invertedMaskRect.Add<SoftMask>("brand/logo_mask", true));
    // The offset is 660 / 2 + 10 = 340, half the panel's height plus a gap of 10.
    _paper.SetPlace(Place::Bottom({0, KPanelHeight / 2 + 10}, _paper.Size()));

    Node& row = _paper.AddChild(Place::Top({0, -282}));
    row.Add<StackLayout>(StackLayout::Axis::Horizontal, 12.0f);
    // Adds just the shortfall: quests with 3, 2 and 4 looks add 3, 0 and 1 cards, which makes 4.
    for (const auto& [id, quest] : quests.Quests())
        while (_questDecorationItemViews.size() < quest.DecorationOptions.size())
            _questDecorationItemViews.push_back(
                &row.AddChild(Place::Center({}, KCardSize)).Add<QuestDecorationItemView>());
}

} // namespace Driftwood
