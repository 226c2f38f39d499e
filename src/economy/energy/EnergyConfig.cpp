/*
 * Reads the settings of the lives meter and checks them during construction, before a model can
 * use them.
 */
#include "economy/energy/EnergyConfig.h"

#include "economy/items/IItemCatalog.h"
#include "platform/assets/ConfigReader.h"

#include <climits>

namespace Driftwood {
namespace {

// The price in lives is later taken with front(), so an empty list or another item type in front
// is refused. Lines after the first may be of other types.
std::vector<ItemDto> ReadLevelPayment(const ConfigReader& lines, const IItemCatalog& catalog) {
    std::vector<ItemDto> payment = ItemDto::ReadList(lines, catalog);
    if (payment.empty() || catalog.GetItem(payment.front().Id).Item.ItemType != ItemType::Energy)
        lines.Fail("expected lives in the first line");
    return payment;
}

} // namespace

// A period of at least 1 minute matters because the refill count divides by it.
EnergyConfig::EnergyConfig(const ConfigReader& reader, const IItemCatalog& catalog)
    : _refillTimeInMinutes(reader["_refillTimeInMinutes"].InRange(1, INT_MAX)),
      _energyAmountPerRefill(reader["_energyAmountPerRefill"].InRange(1, 1'000'000)),
      _maxEnergy(reader["_maxEnergy"].InRange(1, INT_MAX)),
      _oneLevelPayment(ReadLevelPayment(reader["_oneLevelPayment"], catalog)),
      _oneLevelPaymentDiscounted(ReadLevelPayment(reader["_oneLevelPaymentDiscounted"], catalog)) {}

} // namespace Driftwood
