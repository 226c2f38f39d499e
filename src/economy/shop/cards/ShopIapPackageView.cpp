/*
 * Builds the parts that store product cards share, with the height and the places handed in by the
 * derived card.
 */
#include "economy/shop/cards/ShopIapPackageView.h"

#include "foundation/buttons/ReactiveButton.h"
#include "platform/ui/Kit.h"

namespace Driftwood {

ShopIapPackageView::ShopIapPackageView(Node& node, const Layout& layout)
    : View(node),
      _card(Kit::AddImage(node, "ui/card", Place::Fill()).Transform()),
      _backgroundImage(Kit::AddIcon(node, {}, layout.Picture)),
      _buyButton(Kit::AddButton<ReactiveButton>(node, "_buyButton", {.Text = ""}, layout.BuyButton)) {
    // A width of 0 between anchors 0 and 1 means exactly the parent's width, while the height
    // stays fixed.
    node.SetPlace({.Size{0, layout.Height}, .AnchorMin{0, 0.5f}, .AnchorMax{1, 0.5f}});
}

void ShopIapPackageView::SetBackgroundImage(Sprite picture) {
    _backgroundImage.SetSprite(picture);
    _backgroundImage.SetVisible(static_cast<bool>(picture));
}

} // namespace Driftwood
