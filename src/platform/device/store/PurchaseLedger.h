#pragma once

#include "platform/core/OrderedMap.h"

#include <string>

namespace Driftwood {

class IFiles;

/// The simulated store's books, in a file of the data folder. Both lists give a product's transaction id.
///
/// A change that can't be written throws and doesn't happen. A file that makes no sense counts as missing.
class PurchaseLedger {
public:
    using Purchases = OrderedMap<std::string, std::string>;

    static constexpr const char* KFileName = "store_ledger.json";

    explicit PurchaseLedger(IFiles& files);

    /// Paid for, but not yet confirmed by the game.
    const Purchases& Pending() const { return _pending; }
    /// Confirmed, and the player's for good.
    const Purchases& Owned() const { return _owned; }

    /// Books a payment under a new transaction id.
    void Open(const std::string& productId);
    /// Does nothing unless a purchase of the product is pending.
    void Close(const std::string& productId, bool keepAsOwned);

private:
    void Commit(Purchases pending, Purchases owned, int sales);

    IFiles& _files;
    Purchases _pending;
    Purchases _owned;
    int _sales = 0;
};

} // namespace Driftwood
