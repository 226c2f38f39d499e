/*
 * Adds the catalogue's products to the shared configuration builder and then initializes the store
 * with that builder.
 */
#pragma once

#include "economy/iap/IIapCatalogue.h"
#include "economy/iap/IapConfigurationBuilderProvider.h"
#include "platform/reactive/Disposer.h"

namespace Driftwood {

/// Starts the store with the catalogue's products. It calls the listener until the savegame container ends.
class IapStoreInitializer final : public Implements<IInitializable> {
public:
    IapStoreInitializer(IStore& store, IIapConfigurationBuilderProvider& configurationBuilderProvider,
                        IStoreListener& storeListener, const IIapCatalogue& iapCatalogue, IDisposer& disposer)
        : _store(store),
          _configurationBuilderProvider(configurationBuilderProvider),
          _storeListener(storeListener),
          _iapCatalogue(iapCatalogue),
          _disposer(disposer) {}

    void Initialize() override {
        // Other users of the provider get this same builder, so a second run of Initialize would
        // add the products to it again.
        ConfigurationBuilder& builder = _configurationBuilderProvider.GetConfigurationBuilder();
        // The store knows products by StoreId, the key under which the purchase processor later
        // finds their definitions. The catalogue refuses duplicates, so none is added twice in one
        // run.
        for (const auto& [id, iap] : _iapCatalogue.IapsById()) builder.AddProduct(iap->StoreId, iap->ProductType);
        // The disposer takes what the store returns and ends it, so the listener must live at
        // least until then.
        _disposer.Add(_store.Initialize(_storeListener, builder));
    }

private:
    IStore& _store;
    IIapConfigurationBuilderProvider& _configurationBuilderProvider;
    IStoreListener& _storeListener;
    const IIapCatalogue& _iapCatalogue;
    IDisposer& _disposer;
};

} // namespace Driftwood
