#pragma once

#include "economy/shop/IIapOfferUnlockModel.h"
#include "economy/shop/IapPackageModel.h"
#include "platform/di/CustomFactory.h"

namespace Driftwood {

/// An offer without a card in the shop: the permanent match bar extension.
class GenericOfferModel final : public IapPackageModel<IGenericOfferModel, IapDefinitionData> {
public:
    using Factory = CustomFactory<GenericOfferModel, IGenericOfferModelFactory>;

    GenericOfferModel(const IapDefinitionData& definition, IDisposer& disposer,
                      const IIapOfferUnlockModel& offerUnlockModel)
        : IapPackageModel(definition, disposer, offerUnlockModel.AreOffersUnlocked()) {}

    int Priority() const override { return 0; }
};

} // namespace Driftwood
