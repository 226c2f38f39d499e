#include "devtools/cheats/IapCheatContainer.h"

#include "economy/iap/IIapCatalogue.h"
#include "economy/iap/IIapService.h"

namespace Driftwood {

IapCheatContainer::IapCheatContainer(const IIapCatalogue& catalogue, IIapService& iaps)
    : CheatContainer(KCategoryName), _catalogue(catalogue) {
    AddProperty(DebugOption::Text("IapStoreId", [this] { return IapStoreId(); }));
    AddMethod("PrevIap", [this] { MoveBy(-1); });
    AddMethod("NextIap", [this] { MoveBy(1); });
    AddMethod("Initiate Purchase", [this, &iaps] { iaps.InitiatePurchase(IapStoreId()); }, 3);
}

void IapCheatContainer::MoveBy(int steps) {
    const int count = static_cast<int>(_catalogue.IapsById().size());
    _index = (_index + steps + count) % count;
    OnPropertyChanged("IapStoreId");
}

const std::string& IapCheatContainer::IapStoreId() const {
    return _catalogue.IapsById().begin()[_index].second->StoreId;
}

} // namespace Driftwood
