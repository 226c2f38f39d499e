/*
 * Declares the model behind the purchase of missing quest resources. Its numbers are derived from
 * the quest's goals and can't be set from outside; the subscriptions made in the constructor keep
 * them current until the quest's disposer is cleared.
 */
#pragma once

#include "meta/quests/IQuestMissingResourcesModel.h"
#include "platform/di/CustomFactory.h"

namespace Driftwood {

struct CurrencyItemDto;
class ICurrenciesPersistence;
class IItemCatalog;
class IPanelManagementService;
class IQuestsConfig;
class IQuestsPersistence;
class ISagaMapAnimationsService;
class ITransactionProcessor;

/// Also has the map offer the purchase, at the moment when the target level is won with a goal still short.
class QuestMissingResourcesModel final : public IQuestMissingResourcesModel {
public:
    using Factory = CustomFactory<QuestMissingResourcesModel, IQuestMissingResourcesModelFactory>;

    QuestMissingResourcesModel(IQuestModel& quest, IDisposer& disposer, IQuestsPersistence& persistence,
                               const IQuestsConfig& config, const IItemCatalog& catalog,
                               const ICurrenciesPersistence& currencies, ITransactionProcessor& transactionProcessor,
                               IPanelManagementService& panels, ISagaMapAnimationsService& mapAnimations);

    const ReadOnlyProperty<int>& MissingResourcesAmount() const override { return _missingAmount; }
    const ReadOnlyProperty<int>& MissingResourcesCoinPrice() const override { return _price; }
    // With nothing missing the price is 0, so this is true for a balance of 0 too.
    bool CanBuy() const override { return _balance.Value() >= _price.Value(); }
    OrderedMap<QuestItemType, int> BuyMissingResources() override;

private:
    void Recount();

    const IQuestModel& _quest;
    IQuestsPersistence& _persistence;
    // Refers into the config, which must outlive this model. Declared before _balance, whose
    // initializer reads its Id.
    const CurrencyItemDto& _oneResourcePayment;
    ITransactionProcessor& _transactionProcessor;
    ReadOnlyProperty<int> _balance;
    // Written only by Recount(), together with the price.
    ReactiveProperty<int> _missingAmount;
    ReactiveProperty<int> _price;
};

} // namespace Driftwood
