/*
 * Steps an index through the catalogue's products, shows the store id at that position and starts
 * its purchase. The index is a position in the iteration order of IapsById(), and it starts at the
 * first product.
 */
#include "devtools/cheats/IapCheatContainer.h"

#include "economy/iap/IIapCatalogue.h"
#include "economy/iap/IIapService.h"

namespace Driftwood {

IapCheatContainer::IapCheatContainer(const IIapCatalogue& catalogue, IIapService& iaps)
    : CheatContainer(KCategoryName), _catalogue(catalogue), _iaps(iaps) {
    AddProperty(DebugOption::Text("IapStoreId", [this] { return IapStoreId(); }));
    AddMethod("PrevIap", [this] { MoveBy(-1); });
    AddMethod("NextIap", [this] { MoveBy(1); });
    AddMethod("Initiate Purchase", [this] { InitiatePurchase(); }, 3);
}

void IapCheatContainer::MoveBy(int steps) {
    const int count = static_cast<int>(_catalogue.IapsById().size());
    if (count == 0) return;
    // In C++ the remainder keeps the sign of the left side, so count is added first. With 5
    // products, index 0 and step -1 give (0 - 1 + 5) % 5 = 4, the last product.
    _index = (_index + steps + count) % count;
    OnPropertyChanged("IapStoreId");
}

void IapCheatContainer::InitiatePurchase() {
    if (!_catalogue.IapsById().empty()) _iaps.InitiatePurchase(IapStoreId());
}

std::string IapCheatContainer::IapStoreId() const {
    const auto& products = _catalogue.IapsById();
    // The index is not checked here. It is in range as long as the catalogue has not shrunk since
    // MoveBy set it.
    return products.empty() ? std::string{} : products.begin()[_index].second->StoreId;
}

} // namespace Driftwood
