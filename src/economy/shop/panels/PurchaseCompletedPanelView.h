/*
 * Declares the view that confirms a purchase. It adds a continue button to the close button it
 * inherits.
 */
#pragma once

#include "foundation/panels/PanelView.h"

namespace Driftwood {

class PurchaseCompletedPanelView final : public PanelView {
public:
    PurchaseCompletedPanelView(Node& node, const PanelConfigs& panels);

    IButton& ContinueButton() const { return _continueButton; }

private:
    Node& _paper;
    ReactiveButton& _continueButton;
};

} // namespace Driftwood
