#pragma once

#include "platform/assets/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Place.h"

namespace Driftwood {

class IButton;
class Image;

/// The card of a store product: a picture, a buy button, and whatever its kind adds. It is as wide as its parent.
class ShopIapPackageView : public View {
public:
    IButton& BuyButton() const { return _buyButton; }
    /// An empty sprite hides the picture.
    void SetBackgroundImage(Sprite picture);

protected:
    struct Layout {
        float Height;
        Place Picture;
        Place BuyButton;
    };

    ShopIapPackageView(Node& node, const Layout& layout);

    /// The card's face, under the picture and the button.
    Node& Card() const { return _card; }

private:
    Node& _card;
    Image& _backgroundImage;
    IButton& _buyButton;
};

} // namespace Driftwood
