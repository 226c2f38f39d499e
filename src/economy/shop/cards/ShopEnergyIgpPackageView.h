#pragma once

#include "platform/assets/Sprite.h"
#include "platform/scene/Component.h"

namespace Driftwood {

class IButton;
class Label;

/// An upright card that sells lives for coins. It fills its node.
class ShopEnergyIgpPackageView final : public View {
public:
    ShopEnergyIgpPackageView(Node& node, Sprite picture);

    IButton& BuyButton() const { return _buyButton; }
    void SetEnergyAmount(int amount);
    void SetCost(int coins);

private:
    Node& _card;
    Label& _energyAmountText;
    IButton& _buyButton;
};

} // namespace Driftwood
