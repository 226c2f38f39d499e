/*
 * Keeps the shop's settings as plain values that are set once and never change afterwards. The
 * offers amount limits how many offers the minimized shop chooses, and the tutorial id feeds the
 * offer unlock condition.
 */
#pragma once

#include "economy/shop/IShopConfig.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class ConfigReader;

class ShopConfig final : public Implements<IShopConfig> {
public:
    explicit ShopConfig(const ConfigReader& reader);

    int CoinPackagesAmountInMinimizedView() const override { return _coinPackagesAmountInMinimizedView; }
    int OffersAmountInMinimizedView() const override { return _offersAmountInMinimizedView; }
    TutorialId UnlockOffersAfterTutorialId() const override { return _unlockOffersAfterTutorialId; }

private:
    int _coinPackagesAmountInMinimizedView;
    int _offersAmountInMinimizedView;
    TutorialId _unlockOffersAfterTutorialId;
};

} // namespace Driftwood
