/*
 * Gives a presenter plain setters for the texts of the level-failed panel and access to its
 * restart button, so that it needn't know the nodes behind them.
 */
#pragma once

#include "foundation/panels/PanelView.h"

namespace Driftwood {

class LevelFailPanelView final : public PanelView {
public:
    LevelFailPanelView(Node& node, const PanelConfigs& panels);

    void SetHeader(std::string_view text) { _frame.Title.SetText(text); }
    void SetBody(std::string_view text) { _body.SetText(text); }
    void SetLivesAmount(std::string_view text) { _livesAmountText.SetText(text); }
    IButton& RestartButton() const { return _restartButton; }

private:
    // Declared first because the references below are initialised from nodes on its paper.
    Kit::PanelFrame _frame;
    Label& _body;
    Label& _livesAmountText;
    ReactiveButton& _restartButton;
};

} // namespace Driftwood
