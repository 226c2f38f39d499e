/*
 * Declares the lives shop's view, through which a presenter sets the refill time and reaches the
 * cards.
 */
#pragma once

#include "foundation/panels/PanelView.h"

namespace Driftwood {

class ShopEnergyIgpPackageView;

class ShopEnergyPanelView final : public PanelView {
public:
    ShopEnergyPanelView(Node& node, const PanelConfigs& panels);

    void SetLivesTimeText(std::string_view text) { _livesTimeText.SetText(text); }
    /// From the smallest package to the largest.
    const std::vector<ShopEnergyIgpPackageView*>& EnergyPackageViews() const { return _packageViews; }

private:
    Node& _paper;
    Label& _livesTimeText;
    // Filled once by the constructor, from left to right. The pointers don't own the cards.
    std::vector<ShopEnergyIgpPackageView*> _packageViews;
};

} // namespace Driftwood
