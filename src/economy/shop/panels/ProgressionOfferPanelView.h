/*
 * Declares the offer panel's view, which hands out its bundle card for a presenter to fill.
 */
#pragma once

#include "foundation/panels/PanelView.h"

namespace Driftwood {

class ShopBundleIapPackageView;

class ProgressionOfferPanelView final : public PanelView {
public:
    ProgressionOfferPanelView(Node& node, const PanelConfigs& panels);

    ShopBundleIapPackageView& PackageView() const { return _packageView; }

private:
    // Must stay before _packageView, which is built under it.
    Node& _paper;
    ShopBundleIapPackageView& _packageView;
};

} // namespace Driftwood
