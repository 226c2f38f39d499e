/*
 * Wraps the button that expands the shop in a view of its own, so that it can be moved into the
 * card list and hidden there as a whole.
 */
#pragma once

#include "foundation/buttons/ReactiveButton.h"
#include "platform/text/Localization.h"
#include "platform/ui/Kit.h"

namespace Driftwood {

class ShopMoreOffersButtonView final : public View {
public:
    explicit ShopMoreOffersButtonView(Node& node)
        : View(node),
          _button(Kit::AddButton<ReactiveButton>(
              node, "_button", {.Face = Kit::ButtonColor::Blue, .Text = Localize("shop_more_offers")}, Place::Fill())) {
    }

    IButton& Button() const { return _button; }

private:
    ReactiveButton& _button;
};

} // namespace Driftwood
