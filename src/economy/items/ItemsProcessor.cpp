/*
 * Sends each payment or payout line to the processor for its item's kind, using a map that the
 * constructor builds from all processors.
 */
#include "economy/items/ItemsProcessor.h"

#include "economy/items/IItemCatalog.h"
#include "foundation/logging/ILogger.h"

namespace Driftwood {

ItemsProcessor::ItemsProcessor(const All<IProcessor>& processors, const IItemCatalog& itemCatalog, ILogger& logger)
    : _itemCatalog(itemCatalog), _logger(logger.SetTag("ItemsProcessor")) {
    // The map has room for one processor per kind, so a second one is refused at start instead of
    // being left out unnoticed.
    for (IProcessor* processor : processors)
        if (!_processors.TryAdd(processor->ItemType(), processor))
            throw std::invalid_argument("Two processors handle " + ToString(processor->ItemType()));
}

void ItemsProcessor::Process(const std::vector<ItemDto>& items, ProcessType processType) {
    // Lines without a processor are skipped and the others still applied. One error at the end
    // names the kinds, repeating a kind for each line skipped.
    std::string kindsWithoutProcessor;
    for (const ItemDto& line : items) {
        const Item& item = _itemCatalog.GetItem(line.Id).Item;
        IProcessor* processor = _processors.ValueOr(item.ItemType, nullptr);
        if (!processor)
            kindsWithoutProcessor += ToString(item.ItemType) + "\n";
        else if (processType == ProcessType::Payout)
            processor->ProcessPayout(item, line.Amount);
        else
            processor->ProcessPayment(item, line.Amount);
    }
    if (!kindsWithoutProcessor.empty()) _logger.Error("No processor for type(s)", kindsWithoutProcessor);
}

} // namespace Driftwood
