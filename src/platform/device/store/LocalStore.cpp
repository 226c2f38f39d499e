#include "platform/device/store/LocalStore.h"

#include "platform/Engine.h"
#include "platform/core/Errors.h"
#include "platform/device/Journal.h"
#include "platform/device/store/StoreDialog.h"
#include "platform/device/store/StoreListings.h"
#include "platform/di/ContainerContext.h"
#include "platform/tasks/Waits.h"

namespace Driftwood {
namespace {

constexpr const char* KService = "store";
constexpr double KConnectSeconds = 0.3;

} // namespace

LocalStore::LocalStore(const StoreListings& listings, const ContainerContext& context)
    : _listings(listings), _context(context), _ledger(Engine::Current().Files()) {}

Subscription LocalStore::Initialize(IStoreListener& listener, const ConfigurationBuilder& builder) {
    _products.clear();
    for (const auto& [id, type] : builder.Products) {
        const StoreListing* listing = _listings.ById.Find(id);
        _products.push_back({id, id, type, listing ? listing->Price : ""});
    }
    Journal::Write(KService, "Initialize", {{"products", static_cast<int64_t>(_products.size())}});

    _listener = &listener;
    Connect(++_connection).Forget();
    return Subscription{[this, connection = _connection] {
        if (connection == _connection) _listener = nullptr;
    }};
}

void LocalStore::ConfirmPendingPurchase(const StoreProduct& product) {
    _ledger.Close(product.Id, product.Type != ProductType::Consumable);
    Journal::Write(KService, "ConfirmPendingPurchase",
                   {{"product", product.Id}, {"transaction", product.TransactionId}});
}

Task<> LocalStore::Connect(int connection) {
    co_await DelayUnscaled(KConnectSeconds);
    if (connection != _connection || !_listener) co_return;
    if (_failure) co_return _listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    _listener->OnInitialized(*this, *this);
    Deliver(_ledger.Pending());
}

Task<> LocalStore::Sell(StoreProduct product) {
    Journal::Write(KService, "InitiatePurchase", {{"product", product.Id}});
    if (const auto reason = ReasonToRefuse(product)) {
        co_await NextFrame();
        co_return Refuse(product, *reason);
    }

    _dialogOpen = true;
    auto& dialog = _context.Transform().AddChild("StoreDialog").Add<StoreDialog>(_listings.ById.At(product.Id));
    const bool agreed = co_await dialog.Ask();
    dialog.Transform().Destroy();
    _dialogOpen = false;
    if (!agreed) co_return Refuse(product, PurchaseFailureReason::UserCancelled);

    // As with a real store, a product that the player owns costs nothing and is delivered again.
    if (const std::string* owned = _ledger.Owned().Find(product.Id)) co_return Deliver({{product.Id, *owned}});
    try {
        _ledger.Open(product.Id);
    } catch (const std::exception&) {
        co_return Refuse(product, PurchaseFailureReason::Unknown);
    }
    Deliver({{product.Id, _ledger.Pending().At(product.Id)}});
}

Task<> LocalStore::Restore(std::function<void(bool)> done) {
    Journal::Write(KService, "RestoreTransactions");
    const int connection = _connection;
    co_await NextFrame();
    if (connection != _connection || !_listener) co_return;
    if (!_failure) Deliver(_ledger.Owned());
    done(!_failure);
}

StoreProduct LocalStore::ProductWithId(const std::string& id) const {
    const auto found = std::ranges::find(_products, id, &StoreProduct::Id);
    return found != _products.end() ? *found : StoreProduct{id, id};
}

std::optional<PurchaseFailureReason> LocalStore::ReasonToRefuse(const StoreProduct& product) const {
    if (product.LocalizedPriceString.empty()) return PurchaseFailureReason::ProductUnavailable;
    if (_dialogOpen || _ledger.Pending().Contains(product.Id)) return PurchaseFailureReason::ExistingPurchasePending;
    return _failure;
}

void LocalStore::Refuse(const StoreProduct& product, PurchaseFailureReason reason) {
    Journal::Write(KService, "PurchaseFailed", {{"product", product.Id}, {"reason", ToString(reason)}});
    if (_listener) _listener->OnPurchaseFailed(product, reason);
}

void LocalStore::Deliver(const PurchaseLedger::Purchases& purchases) {
    // A copy, because confirming a purchase changes the ledger.
    for (const auto& [productId, transactionId] : PurchaseLedger::Purchases{purchases}) {
        StoreProduct product = ProductWithId(productId);
        product.TransactionId = transactionId;
        RunGuarded([&] {
            if (_listener && _listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete)
                ConfirmPendingPurchase(product);
        });
    }
}

} // namespace Driftwood
