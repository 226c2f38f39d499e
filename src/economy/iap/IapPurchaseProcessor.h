#pragma once

#include "platform/di/Implements.h"

namespace Driftwood {

class IDisposer;
class IEngineStoreProvider;
class IIapCatalogue;
class IIapPersistence;
class IIapService;
class ILogger;
class IPlayerPrefsManager;
class ISavegameService;
class ITransactionProcessor;
struct IapDefinitionData;
struct StoreProduct;

/// Grants each purchase exactly once, wherever the game is killed or a write fails.
///
/// The goods and the product's purchase count reach the disk in one save. Before that, the stored settings note the
/// transaction with the count as it was, so a purchase that the store delivers again tells whether it was granted.
class IapPurchaseProcessor final : public Implements<IInitializable> {
public:
    IapPurchaseProcessor(const IEngineStoreProvider& storeProvider, IIapService& iapService,
                         const IIapCatalogue& iapCatalogue, IIapPersistence& iapPersistence,
                         ITransactionProcessor& transactionProcessor, IPlayerPrefsManager& playerPrefs,
                         ISavegameService& savegameService, ILogger& logger, IDisposer& disposer)
        : _storeProvider(storeProvider),
          _iapService(iapService),
          _iapCatalogue(iapCatalogue),
          _iapPersistence(iapPersistence),
          _transactionProcessor(transactionProcessor),
          _playerPrefs(playerPrefs),
          _savegameService(savegameService),
          _logger(logger),
          _disposer(disposer) {}

    void Initialize() override;

private:
    void Process(const StoreProduct& product);
    void GrantOnce(const StoreProduct& product, const IapDefinitionData& definition);

    const IEngineStoreProvider& _storeProvider;
    IIapService& _iapService;
    const IIapCatalogue& _iapCatalogue;
    IIapPersistence& _iapPersistence;
    ITransactionProcessor& _transactionProcessor;
    IPlayerPrefsManager& _playerPrefs;
    ISavegameService& _savegameService;
    ILogger& _logger;
    IDisposer& _disposer;
};

} // namespace Driftwood
