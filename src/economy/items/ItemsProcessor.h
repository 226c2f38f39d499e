/*
 * Runs payments and payouts through one private method, so both share the look-up and the error
 * handling and differ only in the call that the processor gets.
 */
#pragma once

#include "economy/items/IItemsProcessor.h"
#include "platform/core/OrderedMap.h"
#include "platform/di/Container.h"

namespace Driftwood {

class ILogger;

class ItemsProcessor final : public Implements<IItemsProcessor> {
public:
    /// Throws if two processors handle the same kind.
    ItemsProcessor(const All<IProcessor>& processors, const IItemCatalog& itemCatalog, ILogger& logger);

    void ProcessPayout(const std::vector<ItemDto>& items) override { Process(items, ProcessType::Payout); }
    void ProcessPayment(const std::vector<ItemDto>& items) override { Process(items, ProcessType::Payment); }

private:
    enum class ProcessType { Payment, Payout };

    void Process(const std::vector<ItemDto>& items, ProcessType processType);

    // Not owned: the processors must outlive this object.
    OrderedMap<ItemType, IProcessor*> _processors;
    const IItemCatalog& _itemCatalog;
    ILogger& _logger;
};

} // namespace Driftwood
