/*
 * Reads the power-up entries from the config into a dictionary keyed by type, and checks them on
 * the way. Each entry needs a payout and a type of its own, and together they must cover all the
 * types.
 */
#include "gameplay/powerups/PowerUpsConfig.h"

#include "platform/assets/ConfigReader.h"

namespace Driftwood {

PowerUpsConfig::PowerUpsConfig(const ConfigReader& reader, const IItemCatalog& items) {
    const ConfigReader entries = reader["_powerUpConfigs"];
    for (const ConfigReader& entry : entries.Items()) {
        const PowerUpConfig config{entry["_powerUpType"].AsEnum(PowerUpType::MatchBarExtension),
                                   CurrencyItemDto::Read(entry["_payment"], items),
                                   ItemDto::ReadList(entry["_defaultPayout"], items),
                                   entry["_purchaseType"].AsEnum(PowerUpPurchaseType::Free)};
        if (config.DefaultPayout.empty()) entry["_defaultPayout"].Fail("expected at least one line");
        if (!_powerUpDictionary.TryAdd(config.PowerUpType, config))
            entry["_powerUpType"].Fail("expected a type that no other entry has");
    }
    // Repeated types have been reported above, so comparing the counts is enough to find a missing
    // one: three entries for the four types fail here.
    if (_powerUpDictionary.size() != KPowerUpTypes.size()) entries.Fail("expected an entry for every power-up");
}

} // namespace Driftwood
