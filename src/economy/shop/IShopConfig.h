#pragma once

namespace Driftwood {

enum class TutorialId;

class IShopConfig {
public:
    virtual ~IShopConfig() = default;

    /// Only describes the catalogue: each coin package says for itself whether the minimized shop shows it.
    virtual int CoinPackagesAmountInMinimizedView() const = 0;
    virtual int OffersAmountInMinimizedView() const = 0;
    virtual TutorialId UnlockOffersAfterTutorialId() const = 0;
};

} // namespace Driftwood
