#pragma once

#include "economy/iap/IapDefinitionData.h"
#include "platform/core/DateTime.h"
#include "platform/di/IFactory.h"
#include "platform/reactive/Property.h"

namespace Driftwood {

/// One store product, as the screens ask about it.
class IIapPackageModel {
public:
    virtual ~IIapPackageModel() = default;

    virtual const IapDefinitionData& BaseDefinition() const = 0;
    /// The loading text until the store is ready.
    virtual const ReadOnlyProperty<std::string>& PriceString() const = 0;
    virtual const ReadOnlyProperty<bool>& AlreadyBought() const = 0;
    virtual const ReadOnlyProperty<bool>& UnlockConditionReached() const = 0;
    /// Enabled, unlocked, and either repurchasable or not yet bought.
    virtual const ReadOnlyProperty<bool>& AvailableForPurchase() const = 0;
    /// Available, and chosen by the shop.
    virtual const ReadOnlyProperty<bool>& Visible() const = 0;
    virtual bool IsRepurchasable() const = 0;
    virtual const ReadOnlyProperty<bool>& Enabled() const = 0;
    /// Opens the store's dialog. Throws until the store is ready.
    virtual void InitiatePurchase() = 0;
    /// For the shop model.
    virtual void SetVisibleInShop(bool visible) = 0;
};

class ICoinIapPackageModel : public IIapPackageModel {
public:
    virtual const CoinIapPackageDefinitionData& Definition() const = 0;
};

/// A package that stays locked until offers are unlocked, and competes for a place in the minimized shop.
class IOfferPackageModel : public IIapPackageModel {
public:
    virtual int Priority() const = 0;
};

class IBundleIapPackageModel : public IOfferPackageModel {
public:
    virtual const BundleOfferDefinitionData& Definition() const = 0;
};

class IGenericOfferModel : public IOfferPackageModel {
public:
    virtual const IapDefinitionData& Definition() const = 0;
};

/// Enabled for one window of wall-clock time, which opens at a won level once a power-up has run out.
class IProgressionOfferModel : public IOfferPackageModel {
public:
    virtual const ProgressionOfferDefinitionData& Definition() const = 0;
    virtual TimeSpan Duration() const = 0;
    virtual const ReadOnlyProperty<double>& SecondsLeft() const = 0;
};

/// Every progression offer model is one of these too.
class ICheatProgressionOfferModel {
public:
    virtual ~ICheatProgressionOfferModel() = default;

    /// Opens the window now, whatever has become of the offer.
    virtual void StartOffer() = 0;
};

using ICoinIapPackageModelFactory = IFactory<ICoinIapPackageModel, const CoinIapPackageDefinitionData&>;
using IBundleIapPackageModelFactory = IFactory<IBundleIapPackageModel, const BundleOfferDefinitionData&>;
using IGenericOfferModelFactory = IFactory<IGenericOfferModel, const IapDefinitionData&>;
using IProgressionOfferModelFactory = IFactory<IProgressionOfferModel, const ProgressionOfferDefinitionData&>;

} // namespace Driftwood
