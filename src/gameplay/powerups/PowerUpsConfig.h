/*
 * Holds the settings of each power-up, read once in the constructor and offered read-only by type
 * from then on.
 */
#pragma once

#include "gameplay/powerups/IPowerUpsConfig.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class PowerUpsConfig final : public Implements<IPowerUpsConfig> {
public:
    PowerUpsConfig(const ConfigReader& reader, const IItemCatalog& items);

    const OrderedMap<PowerUpType, PowerUpConfig>& PowerUps() const override { return _powerUpDictionary; }

private:
    OrderedMap<PowerUpType, PowerUpConfig> _powerUpDictionary;
};

} // namespace Driftwood
