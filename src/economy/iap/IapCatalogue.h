/*
 * Owns the product definitions in one list per kind and offers look-ups by id, store id and type
 * that point into those lists. The constructor fills everything and nothing changes it afterwards,
 * so the references and pointers handed out stay valid for as long as the catalogue lives.
 */
#pragma once

#include "economy/iap/IIapCatalogue.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class IapCatalogue final : public Implements<IIapCatalogue> {
public:
    // Keeps neither argument; both are needed only while the lists are read.
    IapCatalogue(const ConfigReader& reader, const IItemCatalog& items);
    /// The look-ups point into the lists.
    IapCatalogue(const IapCatalogue&) = delete;
    IapCatalogue& operator=(const IapCatalogue&) = delete;

    const OrderedMap<int, const IapDefinitionData*>& IapsById() const override { return _iapsById; }
    const OrderedMap<std::string, const IapDefinitionData*>& IapsByStoreIdDictionary() const override {
        return _iapsByStoreId;
    }
    // A type without products is missing here rather than mapped to an empty list.
    const OrderedMap<IapType, std::vector<const IapDefinitionData*>>& IapsByIapType() const override {
        return _iapsByIapType;
    }
    const std::vector<BundleOfferDefinitionData>& BundleOffers() const override { return _bundleOffers; }
    const std::vector<CoinIapPackageDefinitionData>& CoinPackages() const override { return _coinPackages; }
    const std::vector<ProgressionOfferDefinitionData>& ProgressionOffers() const override { return _progressionOffers; }
    const std::vector<IapDefinitionData>& OtherOffers() const override { return _otherOffers; }
    // The id must belong to a product. One without its own picture gives a default Sprite.
    Sprite GetCustomOfferBackground(int id) const override { return _iapsById.At(id)->CustomShopBackground; }

private:
    // Defined in the source file, which suffices because only the constructor there uses it.
    template <class TDefinition>
    void ReadList(const ConfigReader& list, IapType type, const IItemCatalog& items, std::vector<TDefinition>& into);
    // Stores the address of `definition`, so pass the element in its list, not a temporary.
    void Register(const ConfigReader& entry, const IapDefinitionData& definition);

    std::vector<CoinIapPackageDefinitionData> _coinPackages;
    std::vector<BundleOfferDefinitionData> _bundleOffers;
    std::vector<ProgressionOfferDefinitionData> _progressionOffers;
    std::vector<IapDefinitionData> _otherOffers;
    OrderedMap<int, const IapDefinitionData*> _iapsById;
    OrderedMap<std::string, const IapDefinitionData*> _iapsByStoreId;
    OrderedMap<IapType, std::vector<const IapDefinitionData*>> _iapsByIapType;
};

} // namespace Driftwood
