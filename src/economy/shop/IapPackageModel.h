/*
 * Derives a store package's price, purchase state and visibility from persistence, the store
 * service and the subclass's answers. Construction only stores the definition and the unlock
 * condition; SetupInternal, exposed through KInject, then builds the derived properties. The
 * enabled and unlocked conditions combine with the purchase state into availability, and
 * availability combined with the shop's choice gives visibility. InitiatePurchase uses the
 * injected service, so it must not be called before SetupInternal has run.
 */
#pragma once

#include "economy/iap/IIapPersistence.h"
#include "economy/iap/IIapService.h"
#include "economy/shop/IIapPackageModel.h"
#include "foundation/reactive/ReactiveExtensions.h"

#include <functional>

namespace Driftwood {

/// The base of every store package's model. A subclass says when it is enabled, unlocked and repurchasable.
template <class TInterface, class TDefinition>
class IapPackageModel : public TInterface {
public:
    /// After construction, because what it derives rests on the subclass's answers.
    void SetupInternal(IIapPersistence& iapPersistence, IIapService& iapService) {
        _iapService = &iapService;
        const auto isPositive = [](int count) { return count > 0; };
        _alreadyBought = ToProperty(iapPersistence.GetPurchasedAmount(_definition.Id).Select(isPositive), _disposer);
        _priceString = CreateReactivePriceString(iapService, _definition.StoreId, _disposer);

        // With open and bought both true, the result is IsRepurchasable(): under the default rule
        // a consumable stays on sale and any other product type does not. A closed package is
        // never on sale, bought or not.
        const auto mayBuy = [this](bool open, bool bought) { return open && (!bought || IsRepurchasable()); };
        const Stream<bool> isOpen = Enabled().CombineLatest(UnlockConditionReached(), std::logical_and{});
        _availableForPurchase = ToProperty(isOpen.CombineLatest(_alreadyBought, mayBuy), _disposer);
        // The shop's choice can only narrow availability, so a package that the shop has chosen
        // stays hidden while it is unavailable.
        _visible =
            ToProperty(_availableForPurchase.CombineLatest(_visibleInShopInternal, std::logical_and{}), _disposer);
        // Runs last so that a subclass's Setup finds the service and the derived properties in
        // place.
        Setup();
    }
    static constexpr auto KInject = &IapPackageModel::SetupInternal;

    const TDefinition& Definition() const final { return _definition; }
    const IapDefinitionData& BaseDefinition() const final { return _definition; }
    const ReadOnlyProperty<std::string>& PriceString() const final { return _priceString; }
    const ReadOnlyProperty<bool>& AlreadyBought() const final { return _alreadyBought; }
    const ReadOnlyProperty<bool>& AvailableForPurchase() const final { return _availableForPurchase; }
    const ReadOnlyProperty<bool>& Visible() const final { return _visible; }
    void InitiatePurchase() final { _iapService->InitiatePurchase(_definition.StoreId); }
    void SetVisibleInShop(bool visible) final { _visibleInShopInternal.SetValue(visible); }

    const ReadOnlyProperty<bool>& Enabled() const override { return ReactiveExtensions::AlwaysTrueProperty(); }
    const ReadOnlyProperty<bool>& UnlockConditionReached() const final { return _unlockConditionReached; }
    bool IsRepurchasable() const override { return _definition.ProductType == ProductType::Consumable; }

protected:
    IapPackageModel(const TDefinition& definition, IDisposer& disposer,
                    const ReadOnlyProperty<bool>& unlockConditionReached = ReactiveExtensions::AlwaysTrueProperty())
        : _disposer(disposer), _definition(definition), _unlockConditionReached(unlockConditionReached) {}

    virtual void Setup() {}

    IDisposer& _disposer;

private:
    // Held by reference, so the definition must outlive the model.
    const TDefinition& _definition;
    IIapService* _iapService = nullptr;
    ReadOnlyProperty<bool> _unlockConditionReached;
    ReactiveProperty<bool> _visibleInShopInternal;
    ReadOnlyProperty<std::string> _priceString{std::string{}};
    ReadOnlyProperty<bool> _alreadyBought{false};
    ReadOnlyProperty<bool> _availableForPurchase{false};
    ReadOnlyProperty<bool> _visible{false};
};

} // namespace Driftwood
