/*
 * Grants the goods of pending store purchases, saves them and then confirms the purchase to the
 * store. Process runs for each product on the pending stream, and GrantOnce decides from the
 * stored note whether the goods are still due.
 */
#include "economy/iap/IapPurchaseProcessor.h"

#include "economy/iap/IEngineStoreProvider.h"
#include "economy/iap/IIapCatalogue.h"
#include "economy/iap/IIapPersistence.h"
#include "economy/transactions/ITransactionProcessor.h"
#include "foundation/logging/ILogger.h"
#include "foundation/savegame/ISavegameService.h"
#include "foundation/settings/IPlayerPrefsManager.h"

namespace Driftwood {

void IapPurchaseProcessor::Initialize() {
    _storeProvider.OnPurchasePending().Subscribe(_disposer, [this](const StoreProduct& product) { Process(product); });
}

void IapPurchaseProcessor::Process(const StoreProduct& product) {
    const IapDefinitionData* definition = _iapCatalogue.IapsByStoreIdDictionary().ValueOr(product.Id, nullptr);
    // Returns before confirming, so the purchase of an unknown product stays pending.
    if (!definition) return _logger.Error("No IapDefinitionData for product", "StoreId: " + product.StoreSpecificId);

    GrantOnce(product, *definition);
    // Save before confirming: once confirmed, the store never delivers this purchase again.
    if (_savegameService.Save()) _iapService.ConfirmPendingPurchase(product);
}

void IapPurchaseProcessor::GrantOnce(const StoreProduct& product, const IapDefinitionData& definition) {
    const int purchaseCount = _iapPersistence.GetPurchasedAmount(definition.Id).Value();
    const PurchaseNote note = _playerPrefs.LastPurchase(product.Id);
    // With 2 earlier purchases the note says 2. After the grant the count is 3, so a redelivery
    // skips to the save and the confirmation. If the game died before saving, the count is 2 again
    // and the goods are granted.
    if (note.TransactionId == product.TransactionId && purchaseCount > note.PurchaseCount) return;

    // Has to reach the disk before the grant. If the raised count were saved without this note, a
    // redelivery would match no transaction and pay out twice.
    _playerPrefs.SetLastPurchase(product.Id, {product.TransactionId, purchaseCount});
    _playerPrefs.Save();
    _transactionProcessor.Process(TransactionData::Iap(product, definition.Payouts));
    _iapPersistence.AddPurchasedIap(product.Id);
}

} // namespace Driftwood
