/*
 * Runs one quest on top of the savegame. The goals are live views of the stored counts, so a count
 * written by a level, a purchase or a cheat comes back as a goal's change and leads to
 * UpdateStatus(), which derives the two flags. The stashes shown to others follow the stored stash
 * and the goal's count together. Completion pays, marks the savegame and then tells the
 * subscribers.
 */
#include "meta/quests/QuestModel.h"

#include "economy/transactions/ITransactionProcessor.h"
#include "foundation/reactive/ReactiveExtensions.h"
#include "levelflow/progress/ILevelProgressModel.h"
#include "meta/quests/IQuestsPersistence.h"
#include "platform/core/Saturating.h"
#include "services/analytics/IAnalyticsService.h"

namespace Driftwood {

QuestModel::QuestModel(ITransientDisposer& disposer, const QuestData& questData, IQuestsPersistence& persistence,
                       const ILevelProgressModel& levelProgress, ITransactionProcessor& transactionProcessor,
                       IQuestMissingResourcesModelFactory& missingResourcesFactory, IAnalyticsService& analytics)
    : _questData(questData),
      _persistence(persistence),
      _levelProgress(levelProgress),
      _transactionProcessor(transactionProcessor),
      _analytics(analytics) {
    // Goals and mappings must be in place before the two Follow calls, which look them up.
    for (const QuestResourcesNeeded& goal : questData.ResourcesNeeded) {
        _resourceGoals.TryAdd(goal.QuestItemType, {persistence.GetCollected(goal.QuestItemType), goal.Amount});
        for (const QuestResourceLevelMapping& mapping : goal.QuestResourceLevelMappings)
            _levelToResourceMapping.TryAdd(mapping.Level, {goal.QuestItemType, mapping.MinMaxDropAmount()});
    }
    FollowStashes(disposer);
    FollowStatus(disposer);
    // Last, so that it doesn't take the flags' first values for changes.
    _missingResourcesModel = &missingResourcesFactory.CreateOwnedBy(disposer, *this, disposer);
}

void QuestModel::CompleteQuest() {
    _transactionProcessor.Process(TransactionData::QuestChestReward(_questData.Rewards));
    // Marked before publishing, because a subscriber starts the next quest, and the mark would
    // then fall on that one.
    _persistence.CompleteQuest();
    _onCompletion.Publish();
    _analytics.QuestFinish(Id());
}

void QuestModel::AddFromLevel(int levelNumber, int amount) {
    // Leaves before the look-up, so an amount of 0 doesn't throw even for a level without drops.
    if (amount <= 0) return;
    Collect(GetQuestResourceForLevel(levelNumber), amount);
    if (ReactiveProperty<int>* stash = _persistence.GetLevelResourceStash(levelNumber))
        stash->SetValue(SaturatingAdd(stash->Value(), -amount));
}

const ReadOnlyProperty<int>& QuestModel::GetLevelResourceStash(int levelNumber) const {
    const ReadOnlyProperty<int>* stash = _levelResourceStashes.Find(levelNumber);
    return stash ? *stash : ReactiveExtensions::ZeroIntProperty();
}

bool QuestModel::IsComplete() const {
    return _persistence.IsComplete();
}

void QuestModel::AddOneResource() {
    // The stashes stay as they are, unlike in AddFromLevel().
    for (const auto& [kind, goal] : _resourceGoals) Collect(kind, 1);
}

void QuestModel::FollowStashes(IDisposer& disposer) {
    // A stored level without a mapping would throw in GetQuestResourceForLevel(). For a loaded
    // quest, the Fits() check has ruled that out beforehand.
    for (const auto& [level, storedStash] : _persistence.LevelStashDictionary()) {
        const IReadOnlyReactiveGoalValue& goal = _resourceGoals.At(GetQuestResourceForLevel(level));
        const auto capByNeed = [target = int64_t{goal.Target()}](int stored, int collected) {
            return std::min(stored, SaturateToInt(target - collected));
        };
        _levelResourceStashes.TryAdd(level, ToProperty(storedStash.CombineLatest(goal, capByNeed), disposer));
    }
}

void QuestModel::FollowStatus(IDisposer& disposer) {
    const auto update = [this] { UpdateStatus(); };
    // This subscription also makes the first UpdateStatus(), so the goals need to report only
    // their changes.
    _levelProgress.CurrentLevel().Subscribe(disposer, update);
    for (const auto& [kind, goal] : _resourceGoals) goal.Changes().Subscribe(disposer, update);
}

void QuestModel::UpdateStatus() {
    // Passed, not just reached: with target 20 the current level must be at least 21.
    const bool levelReached = _levelProgress.CurrentLevel().Value() > CompletionLevel();
    // Also true without goals, so such a quest needs only its level.
    const bool allReached = std::ranges::all_of(_resourceGoals, [](const auto& goal) { return goal.second.Reached(); });
    // Set but not taken back here; NewQuest() resets it.
    if (allReached && !levelReached) _persistence.SetResourcesGatheredBeforeTargetLevel(true);
    // A last quest that was loaded as completed must not be paid again.
    _canBeFinalized.SetValue(levelReached && allReached && !IsComplete());
    _targetReachedAndMissingResources.SetValue(levelReached && !allReached);
}

void QuestModel::Collect(QuestItemType kind, int amount) {
    ReactiveProperty<int>& collected = _persistence.GetCollected(kind);
    // There is no cap at the target: 5 of 5 becomes 6. UpdateStatus() and Recount() follow from
    // this SetValue().
    collected.SetValue(SaturatingAdd(collected.Value(), amount));
}

} // namespace Driftwood
