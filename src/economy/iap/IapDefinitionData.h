#pragma once

#include "economy/items/ItemDto.h"
#include "platform/assets/Sprite.h"
#include "platform/device/store/StoreProduct.h"
#include "platform/text/Localization.h"

#include <string>
#include <vector>

namespace Driftwood {

enum class IapType { CoinPackage, BundleOffer, ProgressionOffer, PermanentMatchBarExtension };

enum class BundleOfferBannerType { None, BestValue, Popular };

/// One product that the game sells through the store.
struct IapDefinitionData {
    /// The key of its purchase count in the savegame, so it must never change.
    int Id = 0;
    std::string StoreId;
    Driftwood::ProductType ProductType{};
    Driftwood::IapType IapType{};
    /// No item comes twice.
    std::vector<ItemDto> Payouts;
    /// The picture of its shop card, if it has one.
    Sprite CustomShopBackground;
};

struct CoinIapPackageDefinitionData : IapDefinitionData {
    bool VisibleInMinimizedShop = false;
};

struct BundleOfferDefinitionData : IapDefinitionData {
    const std::string& LocalizedName() const { return Localize(NameTerm); }

    std::string NameTerm;
    BundleOfferBannerType BannerType{};
    /// The minimized shop shows the offers with the highest.
    int Priority = 0;
};

/// A bundle that is offered for one day.
struct ProgressionOfferDefinitionData : BundleOfferDefinitionData {};

} // namespace Driftwood
