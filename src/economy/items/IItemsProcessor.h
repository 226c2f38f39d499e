#pragma once

#include "economy/items/ItemDto.h"

#include <vector>

namespace Driftwood {

struct Item;
enum class ItemType;

/// Grants and takes the items of one kind.
class IProcessor {
public:
    virtual ~IProcessor() = default;

    virtual Driftwood::ItemType ItemType() const = 0;
    virtual void ProcessPayout(const Item& item, int amount) = 0;
    virtual void ProcessPayment(const Item& item, int amount) = 0;
};

/// Applies lines in their order. When one throws, those before it stay applied.
class IItemsProcessor {
public:
    virtual ~IItemsProcessor() = default;

    virtual void ProcessPayout(const std::vector<ItemDto>& items) = 0;
    virtual void ProcessPayment(const std::vector<ItemDto>& items) = 0;
};

} // namespace Driftwood
