/*
 * Models a coin package entirely through the shared base; leaving out the unlock argument selects
 * the default always-true property, so it is never locked.
 */
#pragma once

#include "economy/shop/IapPackageModel.h"
#include "platform/di/CustomFactory.h"

namespace Driftwood {

class CoinIapPackageModel final : public IapPackageModel<ICoinIapPackageModel, CoinIapPackageDefinitionData> {
public:
    using Factory = CustomFactory<CoinIapPackageModel, ICoinIapPackageModelFactory>;

    CoinIapPackageModel(const CoinIapPackageDefinitionData& definition, IDisposer& disposer)
        : IapPackageModel(definition, disposer) {}
};

} // namespace Driftwood
