#pragma once

#include "devtools/cheats/CheatContainer.h"

namespace Driftwood {

class IIapCatalogue;
class IIapService;

/// Buys any store product, whether or not the shop offers it.
class IapCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "Iaps";

    IapCheatContainer(const IIapCatalogue& catalogue, IIapService& iaps);

private:
    void MoveBy(int steps);
    void InitiatePurchase();
    /// Empty when the catalogue is, and then there is nothing to move through or to buy.
    std::string IapStoreId() const;

    const IIapCatalogue& _catalogue;
    IIapService& _iaps;
    int _index = 0;
};

} // namespace Driftwood
