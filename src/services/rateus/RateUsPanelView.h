/*
 * Gives the presenter the rating panel's buttons, and the node that the gift flies to.
 */
#pragma once

#include "foundation/panels/PanelView.h"

namespace Driftwood {

class RateUsPanelView final : public PanelView {
public:
    RateUsPanelView(Node& node, const PanelConfigs& panels);

    IButton& RateUsButton() const { return _rateUsButton; }
    IButton& CloseExtraButton() const { return _closeExtraButton; }
    Node& RateUsButtonTransform() const { return _rateUsButton.Transform(); }

private:
    void AddPicture();

    // Must stay declared before the buttons: members are initialized in this order, and both
    // buttons are built on it.
    Node& _paper;
    ReactiveButton& _rateUsButton;
    ReactiveButton& _closeExtraButton;
};

} // namespace Driftwood
