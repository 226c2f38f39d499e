/*
 * Counts what the quest's goals still lack, prices it and sells it. A change of a goal leads to
 * Recount(), which renews amount and price. A purchase pays first and then writes the missing
 * counts into the savegame. As the goals watch those counts, the quest's status and this model's
 * own numbers follow without another call.
 */
#include "meta/quests/QuestMissingResourcesModel.h"

#include "economy/currencies/ICurrenciesPersistence.h"
#include "economy/items/IItemCatalog.h"
#include "economy/transactions/ITransactionProcessor.h"
#include "foundation/panels/IPanelManagementService.h"
#include "foundation/reactive/ReactiveExtensions.h"
#include "meta/actions/ISagaMapAnimationsService.h"
#include "meta/quests/IQuestModel.h"
#include "meta/quests/IQuestsConfig.h"
#include "meta/quests/IQuestsPersistence.h"
#include "platform/core/Saturating.h"

namespace Driftwood {

class QuestBuyMissingResourcesPanelView;

namespace {

/// A surplus of one kind doesn't make up for another.
int MissingOf(const IReadOnlyReactiveGoalValue& goal) {
    // In 64 bits, so that the difference can't overflow. A goal of 5 with 7 collected gives -2 and
    // so 0.
    return std::max(0, SaturateToInt(int64_t{goal.Target()} - goal.Value()));
}

} // namespace

QuestMissingResourcesModel::QuestMissingResourcesModel(
    IQuestModel& quest, IDisposer& disposer, IQuestsPersistence& persistence, const IQuestsConfig& config,
    const IItemCatalog& catalog, const ICurrenciesPersistence& currencies, ITransactionProcessor& transactionProcessor,
    IPanelManagementService& panels, ISagaMapAnimationsService& mapAnimations)
    : _quest(quest),
      _persistence(persistence),
      _oneResourcePayment(config.OneResourcePayment()),
      _transactionProcessor(transactionProcessor),
      _balance(currencies.GetCurrency(catalog.GetItem(_oneResourcePayment.Id).Item.CurrencyType)) {
    for (const auto& [kind, goal] : quest.ResourceGoals()) goal.Subscribe(disposer, [this] { Recount(); });

    const auto offerPurchase = [&panels] {
        panels.Open<QuestBuyMissingResourcesPanelView>();
        return Task<>{};
    };
    // Changes() leaves out the present value: a quest that is already short when loaded doesn't
    // bring up the offer again.
    ReactiveExtensions::IfTrue(quest.TargetReachedAndMissingResources().Changes())
        .Subscribe(disposer, [&mapAnimations, &disposer, offerPurchase] {
            mapAnimations.PostAnimationActionQueue().Enqueue(disposer, offerPurchase);
        });
}

OrderedMap<QuestItemType, int> QuestMissingResourcesModel::BuyMissingResources() {
    // Charged before the goals are touched, because each SetValue() below runs Recount() and
    // lowers the amount. CanBuy() is not asked here; that is left to the caller.
    _transactionProcessor.Process(TransactionData::QuestResourcesForCoins(_oneResourcePayment, _missingAmount.Value()));

    OrderedMap<QuestItemType, int> bought;
    for (const auto& [kind, goal] : _quest.ResourceGoals()) {
        // Read before the count is raised, else it would be 0. With 2 of 5 and 4 of 3 collected,
        // the result is 3 and 0.
        bought[kind] = MissingOf(goal);
        // Reached goals are left alone, since setting them to the target would take away a
        // surplus.
        if (!goal.Reached()) _persistence.GetCollected(kind).SetValue(goal.Target());
    }
    return bought;
}

void QuestMissingResourcesModel::Recount() {
    int missing = 0;
    for (const auto& [kind, goal] : _quest.ResourceGoals()) missing = SaturatingAdd(missing, MissingOf(goal));
    _missingAmount.SetValue(missing);
    // 7 missing at 30 each cost 210. The product is formed in 64 bits and then capped to an int.
    _price.SetValue(SaturateToInt(int64_t{missing} * _oneResourcePayment.Amount));
}

} // namespace Driftwood
