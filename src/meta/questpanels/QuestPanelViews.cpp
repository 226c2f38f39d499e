/*
 * Lays out the two quest panels over a shared base. The base creates enough rows for the largest
 * quest once, and ShowQuest then fills and reveals as many as the quest at hand needs and fits the
 * frame to them. ResetView has to run before ShowQuest, which reveals rows but hides none. The
 * main panel adds an action button and a page for when all quests are complete, and the other one
 * just sets its own texts.
 */
#include "meta/questpanels/QuestPanelViews.h"

#include "foundation/dialogs/DialogSubject.h"
#include "levelflow/screens/MainScreenLayout.h"
#include "meta/quests/IQuestModel.h"
#include "meta/quests/IQuestsConfig.h"
#include "platform/ui/StackLayout.h"

namespace Driftwood {
namespace {

// Distance from the top of the frame to the first row. FitFrame builds on the same value, so the
// rows and the frame's height move together.
constexpr float KRowsTop = 790;
constexpr float KRowSpacing = 14;
// Room kept below the rows for the buttons, which are anchored to the bottom of the frame.
constexpr float KButtonsHeight = 280;
constexpr Vec2 KButtonSize{370, 150};

} // namespace

// The initialisers depend on the order of the members: the paper must exist before the group
// inside it, and the group before the button row and the texts.
QuestSummaryView::QuestSummaryView(Node& node, const PanelConfigs& panels, const IQuestsConfig& config,
                                   std::string title)
    : PanelView(node, panels.Pop),
      _paper(AddFrame(KRowsTop, std::move(title)).Paper),
      _grpInProgress(_paper.AddChild(Place::Fill())),
      _buttons(_grpInProgress.AddChild(Place::Bottom({0, 166}))),
      _config(config),
      _questIcon(Kit::AddIcon(_grpInProgress, {}, Place::Top({0, -330}, {540, 354}))),
      _questDescriptionText(Kit::AddLabel(_grpInProgress, "_questDescriptionText", {}, Theme::KBody.Sized(44),
                                          Place::Top({0, -606}, {Theme::KContentWidth, 160}))),
      _questResourcesTitleText(Kit::AddLabel(_grpInProgress, "_questResourcesTitleText", {}, Theme::KHeading.Sized(46),
                                             Place::Top({0, -738}, {Theme::KContentWidth, 56}))),
      _buyMissingItemsButton(Kit::AddButton<ReactiveButton>(_buttons, "_buyMissingItemsButton",
                                                            {.Face = Kit::ButtonColor::Orange, .Text = ""},
                                                            Place::Center({}, KButtonSize))) {
    KeepClearOf(MainScreenLayout::KHudBars);
    _questIcon.Transform().SetRotation(-2);
    _buttons.Add<StackLayout>(StackLayout::Axis::Horizontal, 24.0f);
    // The pivot at the top edge keeps the first row in place, so more rows make the list grow
    // downwards.
    Node& rows = _grpInProgress.AddChild(Place::Top({0, -KRowsTop}).WithPivot({0.5f, 1}));
    rows.Add<StackLayout>(StackLayout::Axis::Vertical, KRowSpacing);
    // Adds rows until there are as many as the most demanding quest needs. Quests with 2, 4 and 3
    // resources bring the count to 2, then to 4, and the third adds none.
    for (const auto& [id, quest] : config.Quests())
        while (_questResourcesProgress.size() < quest.ResourcesNeeded.size())
            _questResourcesProgress.push_back(
                &rows.AddChild(Place::Center({}, QuestResourceProgressView::KSize)).Add<QuestResourceProgressView>());
    // It hangs on the paper and not on the group in progress, so it stays when that group is
    // hidden.
    AddCloseButton(_paper);
    // The quest tutorials speak of what the quest needs, in words and in its rows, and of the buttons, and show over
    // this panel.
    for (Node* subject : {&_questDescriptionText.Transform(), &_questResourcesTitleText.Transform(), &rows, &_buttons})
        subject->Add<DialogSubject>();
}

void QuestSummaryView::ResetView() {
    for (QuestResourceProgressView* row : _questResourcesProgress) {
        row->SetVisible(false);
        row->SetComplete(false);
    }
}

// The quest may not have more goals than the largest quest in the config, because the rows are
// indexed without a check. Goals take rows in their own order, which the purchase animation counts
// on later.
void QuestSummaryView::ShowQuest(const IQuestModel& quest) {
    _questIcon.SetSprite(_config.GetQuestPhoto(quest.Id()));
    _questDescriptionText.SetText(_config.GetDescription(quest.Id()));
    for (size_t i = 0; const auto& [kind, goal] : quest.ResourceGoals()) {
        QuestResourceProgressView& row = *_questResourcesProgress[i++];
        row.SetProgress(goal.Value(), goal.Target());
        row.SetIconSprite(_config.GetQuestResourceIcon(kind));
        row.SetVisible(true);
    }
    FitFrame(quest.ResourceGoals().size());
}

// For 3 rows this gives 3 * (92 + 14) = 318, and a height of 790 + 318 + 280 = 1388. The spacing
// is counted after the last row too.
void QuestSummaryView::FitFrame(size_t rows) const {
    const float rowsHeight = static_cast<float>(rows) * (QuestResourceProgressView::KSize.y + KRowSpacing);
    _paper.SetSize({Theme::KPanelWidth, KRowsTop + rowsHeight + KButtonsHeight});
}

// The base has already put the buy button into the button row, so the action button comes second
// there.
QuestsPanelView::QuestsPanelView(Node& node, const PanelConfigs& panels, const IQuestsConfig& config)
    : QuestSummaryView(node, panels, config, Localize("quest_panel_title")),
      _actionButton(
          Kit::AddButton<ReactiveButton>(_buttons, "_actionButton", {.Text = ""}, Place::Center({}, KButtonSize))),
      _grpComplete(_paper.AddChild(Place::Fill())) {
    Kit::AddIcon(_grpComplete, "characters/castaway", Place::Top({0, -430}));
    Kit::AddLabel(_grpComplete, "_grpComplete", Localize("quest_all_complete"), Theme::KBody,
                  Place::Bottom({0, 240}, {Theme::KContentWidth, 240}));
}

// Exactly one of the two groups is active after this call. The complete page has no rows and never
// passes through ShowQuest, so the frame is fitted here, to 790 + 280 = 1070.
void QuestsPanelView::SetAllQuestsComplete(bool complete) {
    _grpComplete.SetActive(complete);
    _grpInProgress.SetActive(!complete);
    if (complete) FitFrame(0);
}

// The hint is set once here, as this panel's presenter doesn't change it.
QuestBuyMissingResourcesPanelView::QuestBuyMissingResourcesPanelView(Node& node, const PanelConfigs& panels,
                                                                     const IQuestsConfig& config)
    : QuestSummaryView(node, panels, config, Localize("quest_missing_title")) {
    SetQuestResourcesTitle(Localize("quest_missing_hint"));
}

} // namespace Driftwood
