#pragma once

#include "platform/device/store/IStore.h"
#include "platform/device/store/PurchaseLedger.h"
#include "platform/di/Implements.h"
#include "platform/tasks/Task.h"

#include <optional>

namespace Driftwood {

class ContainerContext;
struct StoreListings;

/// Stands in for the store: it asks the buyer in a dialog, takes no money, and keeps its books in a ledger file.
class LocalStore final : public Implements<IStore>, public IStoreController, public IStoreExtensions, public TaskOwner {
public:
    LocalStore(const StoreListings& listings, const ContainerContext& context);

    Subscription Initialize(IStoreListener& listener, const ConfigurationBuilder& builder) override;

    const std::vector<StoreProduct>& Products() const override { return _products; }
    void InitiatePurchase(const std::string& id) override { Sell(ProductWithId(id)).Forget(); }
    void ConfirmPendingPurchase(const StoreProduct& product) override;
    void RestoreTransactions(std::function<void(bool)> done) override { Restore(std::move(done)).Forget(); }

    /// While there is a reason, starting, buying and restoring all fail; a purchase fails with this reason.
    void SetFailure(std::optional<PurchaseFailureReason> reason) { _failure = reason; }

private:
    Task<> Connect(int connection);
    Task<> Sell(StoreProduct product);
    Task<> Restore(std::function<void(bool)> done);
    StoreProduct ProductWithId(const std::string& id) const;
    std::optional<PurchaseFailureReason> ReasonToRefuse(const StoreProduct& product) const;
    void Refuse(const StoreProduct& product, PurchaseFailureReason reason);
    void Deliver(const PurchaseLedger::Purchases& purchases);

    const StoreListings& _listings;
    const ContainerContext& _context;
    PurchaseLedger _ledger;
    std::vector<StoreProduct> _products;
    IStoreListener* _listener = nullptr;
    /// Counts the listeners, so that what is left of an earlier one can't disturb the present one.
    int _connection = 0;
    bool _dialogOpen = false;
    std::optional<PurchaseFailureReason> _failure;
};

} // namespace Driftwood
