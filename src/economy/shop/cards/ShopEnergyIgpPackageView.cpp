/*
 * Builds the card of an energy package that is paid for in coins: a picture on the card, the
 * amount gained, and a buy button that carries the price as its text.
 */
#include "economy/shop/cards/ShopEnergyIgpPackageView.h"

#include "foundation/buttons/ReactiveButton.h"
#include "levelflow/text/Formatter.h"
#include "platform/ui/Kit.h"

namespace Driftwood {

// The button starts with empty text, so SetCost has to be called before the card shows a price.
ShopEnergyIgpPackageView::ShopEnergyIgpPackageView(Node& node, Sprite picture)
    : View(node),
      _card(Kit::AddImage(node, "ui/card", Place::Fill()).Transform()),
      _energyAmountText(
          Kit::AddLabel(node, "_energyAmountText", {}, Theme::KTitle.Sized(72), Place::Bottom({0, 204}, {210, 88}))),
      _buyButton(Kit::AddButton<ReactiveButton>(node, "_buyButton", {.Text = ""}, Place::Bottom({0, 90}, {220, 120}))) {
    // Added to the card image, whereas the amount and the button belong to the outer node.
    Kit::AddIcon(_card, picture, Place::Top({0, -122}, {216, 216}));
}

void ShopEnergyIgpPackageView::SetEnergyAmount(int amount) {
    _energyAmountText.SetText(Formatter::PlusAmount(amount));
}

void ShopEnergyIgpPackageView::SetCost(int coins) {
    _buyButton.SetText(Formatter::Coins(coins, /*separateThousands=*/false, /*useIcon=*/true));
}

} // namespace Driftwood
