/*
 * Offers the presenter setters for the level info panel's content and access to its buttons and
 * score meter. The nodes belong to the panel's tree, and the view keeps references to the parts
 * that change or are handed out.
 */
#pragma once

#include "foundation/panels/PanelView.h"

namespace Driftwood {

class ScoreMeterView;
enum class LevelDifficulty;

class LevelInfoPanelView final : public PanelView {
public:
    LevelInfoPanelView(Node& node, const PanelConfigs& panels);

    void SetHeader(std::string_view text) { _frame.Title.SetText(text); }
    void SetGoal(std::string_view text) { _goalText.SetText(text); }
    void SetTheme(LevelDifficulty difficulty);
    /// An empty sprite hides the quest's card.
    void SetQuestIcon(Sprite icon);
    void SetPermanentExtensionVisible(bool visible);

    // The method has the same name as its return type, so the type must be qualified within this
    // class.
    Driftwood::ScoreMeterView& ScoreMeterView() const { return _scoreMeterView; }
    ReactiveButton& PlayButton() const { return _playButton; }
    IButton& OutsideCloseButton() const { return _outsideCloseButton; }
    IButton& PermanentExtensionBuyButton() const { return _permanentExtensionBuyButton; }

private:
    // The sprites of the paper and its ribbon, kept together so that SetTheme always swaps both.
    struct PanelThemeMapping {
        Sprite PanelBackground;
        Sprite PanelHeader;
    };

    PanelThemeMapping _normalThemeMappings{"ui/panel", "ui/ribbon_blue"};
    PanelThemeMapping _hardThemeMappings{"ui/panel_hard", "ui/ribbon_hard"};
    ReactiveButton& _outsideCloseButton;
    // Keep this above the references below it: they are initialised from nodes on its paper, in
    // declaration order.
    Kit::PanelFrame _frame;
    Node& _cards;
    Label& _goalText;
    Node& _questGroup;
    Image& _questIcon;
    Driftwood::ScoreMeterView& _scoreMeterView;
    ReactiveButton& _playButton;
    Node& _permanentExtensionGroup;
    ReactiveButton& _permanentExtensionBuyButton;
};

} // namespace Driftwood
