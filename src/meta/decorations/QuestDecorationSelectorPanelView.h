#pragma once

#include "foundation/panels/PanelView.h"

namespace Driftwood {

class IQuestsConfig;

/// One look to choose from, on a card that fills its node.
class QuestDecorationItemView final : public View {
public:
    explicit QuestDecorationItemView(Node& node);

    IButton& SelectButton() const { return _selectButton; }
    void SetDecorationImage(Sprite sprite) { _decorationImage.SetSprite(sprite); }
    void SetIsSelected(bool selected);

private:
    Image& _backgroundImage;
    Image& _decorationImage;
    Node& _checkmark;
    ReactiveButton& _selectButton;
};

/// A row of looks at the bottom of the screen, and a shade over the map with a hole for the building.
class QuestDecorationSelectorPanelView final : public PanelView {
public:
    QuestDecorationSelectorPanelView(Node& node, const PanelConfigs& panels, const IQuestsConfig& quests);

    const std::vector<QuestDecorationItemView*>& QuestDecorationItemViews() const { return _questDecorationItemViews; }
    IButton& ConfirmButton() const { return _confirmButton; }
    Node& InvertedMaskRect() const { return _invertedMaskRect; }
    Node& ParentInvertedMaskRect() const { return Background(); }

private:
    Node& _invertedMaskRect;
    Node& _paper;
    ReactiveButton& _confirmButton;
    std::vector<QuestDecorationItemView*> _questDecorationItemViews;
};

} // namespace Driftwood
