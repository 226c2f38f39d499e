/*
 * Gives the presenter the two buttons as interfaces, and lets it set the title and the panel's
 * size.
 */
#pragma once

#include "economy/ads/AdReactiveButton.h"
#include "foundation/panels/PanelView.h"

namespace Driftwood {

class RevivePanelView final : public PanelView {
public:
    RevivePanelView(Node& node, const PanelConfigs& panels);

    IAdButton& AdButton() const { return _adButton; }
    IButton& ReviveButton() const { return _reviveButton; }
    void SetHeader(std::string_view header) { _frame.Title.SetText(header); }
    /// The big size has room for the video button.
    void SetIsBigSize(bool big);

private:
    // Must stay declared before the buttons: members are initialized in this order, and both
    // buttons need its Paper.
    Kit::PanelFrame _frame;
    ReactiveButton& _reviveButton;
    AdReactiveButton& _adButton;
};

} // namespace Driftwood
