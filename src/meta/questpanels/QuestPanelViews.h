#pragma once

#include "foundation/panels/PanelView.h"
#include "meta/questpanels/QuestResourceProgressView.h"

namespace Driftwood {

class IQuestModel;
class IQuestsConfig;

/// What both quest panels show: the photo, the story, a row for each resource, and a button to buy the rest.
class QuestSummaryView : public PanelView {
public:
    IButton& BuyMissingItemsButton() const { return _buyMissingItemsButton; }
    const std::vector<QuestResourceProgressView*>& QuestResourcesProgress() const { return _questResourcesProgress; }
    void SetQuestResourcesTitle(std::string_view title) { _questResourcesTitleText.SetText(title); }

    /// Hides every row.
    void ResetView();
    /// As the quest stands now: the rows don't follow it.
    void ShowQuest(const IQuestModel& quest);

protected:
    QuestSummaryView(Node& node, const PanelConfigs& panels, const IQuestsConfig& config, std::string title);

    /// Makes the frame as tall as that many rows need.
    void FitFrame(size_t rows) const;

    Node& _paper;
    Node& _grpInProgress;
    /// Along the bottom of the frame.
    Node& _buttons;

private:
    const IQuestsConfig& _config;
    Image& _questIcon;
    Label& _questDescriptionText;
    Label& _questResourcesTitleText;
    ReactiveButton& _buyMissingItemsButton;
    std::vector<QuestResourceProgressView*> _questResourcesProgress;
};

class QuestsPanelView final : public QuestSummaryView {
public:
    QuestsPanelView(Node& node, const PanelConfigs& panels, const IQuestsConfig& config);

    IButton& ActionButton() const { return _actionButton; }
    void SetAllQuestsComplete(bool complete);

private:
    ReactiveButton& _actionButton;
    Node& _grpComplete;
};

class QuestBuyMissingResourcesPanelView final : public QuestSummaryView {
public:
    QuestBuyMissingResourcesPanelView(Node& node, const PanelConfigs& panels, const IQuestsConfig& config);
};

} // namespace Driftwood
