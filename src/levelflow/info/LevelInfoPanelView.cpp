/*
 * Lays out the level info panel and adapts it to its content. The cards for the goal, the quest
 * and the best score sit on the paper, and the offer of the extension hangs below it. Three
 * setters change more than a text: the theme swaps sprites, the quest icon resizes the goal's
 * card, and the offer's visibility moves and refits the whole paper.
 */
#include "levelflow/info/LevelInfoPanelView.h"

#include "gameplay/level/LevelData.h"
#include "gameplay/score/ScoreMeterView.h"
#include "levelflow/screens/MainScreenLayout.h"
#include "platform/input/HitArea.h"
#include "platform/ui/FitInParent.h"

namespace Driftwood {
namespace {

constexpr float KCardHeight = 250;
// Used both between the two rows of cards and between the goal and the quest: the rows' centres
// lie 250 + 24 = 274 apart.
constexpr float KCardGap = 24;
constexpr float KQuestCardWidth = 260;

// Returns the card so that the caller can put its content under the caption.
Node& AddCard(Node& parent, std::string_view captionTerm, const Place& place) {
    Node& card = Kit::AddImage(parent, "ui/inset", place).Transform();
    Kit::AddLabel(card, {}, Localize(captionTerm), Theme::KHeading.Sized(46), Place::Top({0, -48}, {240, 60}));
    return card;
}

/// How far the offer of the extension hangs below the paper.
constexpr float KExtensionOverhang = 210;
// Smaller than the overhang by 10, which is the gap left between the paper and the plank.
constexpr float KExtensionHeight = 200;

Node& AddExtensionOffer(Node& paper) {
    // Places go by the centre: 200 / 2 - 210 = -110, so the plank spans from 10 to 210 below the
    // paper's lower edge.
    Node& plank = Kit::AddImage(paper, "ui/plank",
                                Place::Bottom({0, KExtensionHeight / 2 - KExtensionOverhang},
                                              {Theme::KPanelWidth - 40, KExtensionHeight}))
                      .Transform();
    // The plank lies outside the paper, over the background's close button. With a hit area of its
    // own, a tap beside the buy button lands on the plank.
    plank.Add<HitArea>();
    Node& card = Kit::AddImage(plank, "ui/card", Place::Left({116, 6}, Vec2::All(156))).Transform();
    Kit::AddIcon(card, "icons/powerup_extension", Place::Center({0, 4}, Vec2::All(124)));
    Kit::AddLabel(plank, {}, Localize("level_info_extension"), Theme::KNumber.Sized(44).LeftAligned(),
                  Place::Left({424, 6}, {416, 140}));
    return plank;
}

} // namespace

// Members are built in the order of their declaration, and later ones rely on earlier ones: the
// cards need the frame, the goal and the quest need the cards, and the buy button needs the
// offer's plank. The goal's card first fills the whole row; SetQuestIcon makes room for the quest.
LevelInfoPanelView::LevelInfoPanelView(Node& node, const PanelConfigs& panels)
    : PanelView(node, panels.Pop),
      _outsideCloseButton(Kit::AddTapArea<ReactiveButton>(Background(), "_outsideCloseButton")),
      _frame(AddFrame(1040, {}, "_header")),
      _cards(_frame.Paper.AddChild("Cards", Place::Top({0, -296}, {Theme::KContentWidth, KCardHeight}))),
      _goalText(Kit::AddLabel(AddCard(_cards, "level_info_goal", Place::Fill()), "_goalText", {},
                              Theme::KTitle.Sized(110), Place::Fill({20, 80, 20, 20}))),
      _questGroup(
          AddCard(_cards, "level_info_quest", Place::Right({-KQuestCardWidth / 2, 0}, {KQuestCardWidth, KCardHeight}))),
      _questIcon(Kit::AddIcon(_questGroup, {}, Place::Center({0, -30}, Vec2::All(140)))),
      _scoreMeterView(AddCard(_frame.Paper, "level_info_best_score",
                              Place::Top({0, -296 - KCardHeight - KCardGap}, {Theme::KContentWidth, KCardHeight}))
                          .AddChild(Place::Center({0, -34}, {640, Driftwood::ScoreMeterView::KHeight}))
                          .Add<Driftwood::ScoreMeterView>()),
      _playButton(Kit::AddButton<ReactiveButton>(_frame.Paper, "_playButton", {.Text = ""},
                                                 Place::Bottom({0, 200}, {Theme::KButtonSize.x, 200}))),
      _permanentExtensionGroup(AddExtensionOffer(_frame.Paper)),
      _permanentExtensionBuyButton(
          Kit::AddButton<ReactiveButton>(_permanentExtensionGroup, "_permanentExtensionBuyButton",
                                         {.Face = Kit::ButtonColor::Blue, .Text = Localize("level_info_extension_buy")},
                                         Place::Right({-146, 4}, {220, 124}))) {
    KeepClearOf(MainScreenLayout::KHudBars);
    // AddCard leaves its node unnamed, so the name is given here.
    _questGroup.SetName("_questGroup");
    _playButton.SetIsShining(true);
    AddCloseButton(_frame.Paper);
}

void LevelInfoPanelView::SetPermanentExtensionVisible(bool visible) {
    _permanentExtensionGroup.SetActive(visible);
    // The offer hangs below the paper: the two keep to the middle together, and shrink together to fit.
    const Insets reach{.Top = Kit::KRibbonOverhang, .Bottom = visible ? KExtensionOverhang : 0};
    // Moves the paper up by half the difference of the two overhangs. If the ribbon stuck out by
    // 50, the offer's 210 would give (210 - 50) / 2 = 80. Without the offer the paper returns to
    // the middle.
    _frame.Paper.SetAnchoredPosition({0, visible ? (reach.Bottom - reach.Top) / 2 : 0});
    // Updated along with the position, so that the space reserved below goes from 210 to 0 when
    // the offer is hidden. The paper must carry a FitInParent, as the pointer isn't checked.
    _frame.Paper.Get<FitInParent>()->SetMargin(reach);
}

void LevelInfoPanelView::SetTheme(LevelDifficulty difficulty) {
    // Every difficulty other than Hard gets the normal look.
    const PanelThemeMapping& theme = difficulty == LevelDifficulty::Hard ? _hardThemeMappings : _normalThemeMappings;
    _frame.Paper.Get<Image>()->SetSprite(theme.PanelBackground);
    _frame.Ribbon.SetSprite(theme.PanelHeader);
}

void LevelInfoPanelView::SetQuestIcon(Sprite icon) {
    _questGroup.SetActive(static_cast<bool>(icon));
    _questIcon.SetSprite(icon);
    // The label's parent is the goal's card. With a quest it ends 260 + 24 = 284 short of the
    // row's right edge, leaving the quest's card and the gap; without one it takes the full width.
    _goalText.Transform().Parent()->SetPlace(Place::Fill({.Right = icon ? KQuestCardWidth + KCardGap : 0}));
}

} // namespace Driftwood
