/*
 * Adapts a bundle's definition to the shared package model: the base supplies price, purchase
 * state and visibility, while this class passes in the offer unlock condition and answers with the
 * priority that ranks it among the offers.
 */
#pragma once

#include "economy/shop/IIapOfferUnlockModel.h"
#include "economy/shop/IapPackageModel.h"
#include "platform/di/CustomFactory.h"

namespace Driftwood {

class BundleIapPackageModel final : public IapPackageModel<IBundleIapPackageModel, BundleOfferDefinitionData> {
public:
    using Factory = CustomFactory<BundleIapPackageModel, IBundleIapPackageModelFactory>;

    BundleIapPackageModel(const BundleOfferDefinitionData& definition, IDisposer& disposer,
                          const IIapOfferUnlockModel& offerUnlockModel)
        : IapPackageModel(definition, disposer, offerUnlockModel.AreOffersUnlocked()) {}

    int Priority() const override { return Definition().Priority; }
};

} // namespace Driftwood
