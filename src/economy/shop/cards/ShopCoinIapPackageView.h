/*
 * Lays out a coin package's card: the base class receives the height and the places of picture and
 * buy button, and this class adds the label for the amount.
 */
#pragma once

#include "economy/shop/cards/ShopIapPackageView.h"
#include "platform/ui/Kit.h"

namespace Driftwood {

class ShopCoinIapPackageView final : public ShopIapPackageView {
public:
    explicit ShopCoinIapPackageView(Node& node)
        : ShopIapPackageView(node, {.Height = 200,
                                    .Picture = Place::Left({124, 10}, {200, 200}),
                                    .BuyButton = Place::Right({-158, 2}, {256, 128})}),
          _coinAmount(Kit::AddLabel(Card(), "_coinAmount", {}, Theme::KTitle.Sized(76).Colored(Theme::KGold),
                                    Place::Fill({236, 40, 304, 46}))) {}

    void SetCoinAmount(std::string_view text) { _coinAmount.SetText(text); }

private:
    // Refers to a label created under the card, so it is usable only while that node exists.
    Label& _coinAmount;
};

} // namespace Driftwood
