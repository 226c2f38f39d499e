/*
 * Indexes the power-up models by type for lookup, and refuses to be built when two models claim
 * the same type.
 */
#pragma once

#include "gameplay/powerups/IPowerUpModel.h"
#include "platform/di/Container.h"

namespace Driftwood {

class PowerUpModelPool final : public Implements<IPowerUpModelPool> {
public:
    explicit PowerUpModelPool(const All<IPowerUpModel>& models) {
        for (IPowerUpModel* model : models)
            if (!_powerUps.TryAdd(model->Type(), model))
                throw std::invalid_argument("Two models of the power-up " + ToString(model->Type()));
    }

    const OrderedMap<PowerUpType, IPowerUpModel*>& PowerUps() const override { return _powerUps; }

private:
    // Holds plain pointers without owning them, so the models must outlive the pool.
    OrderedMap<PowerUpType, IPowerUpModel*> _powerUps;
};

} // namespace Driftwood
