/*
 * Declares the model of the current quest, together with the cheat that adds to its goals.
 * Progress itself lives in the persistence. The constructor joins it with the quest's data in
 * three maps, whose keys then stay as they are while the goals and stashes in them go on changing.
 */
#pragma once

#include "meta/quests/IQuestModel.h"
#include "meta/quests/QuestData.h"
#include "platform/di/CustomFactory.h"

namespace Driftwood {

class IAnalyticsService;
class ILevelProgressModel;
class IQuestsPersistence;
class ITransactionProcessor;

class QuestModel final : public IQuestModel, public ICheatQuestModel {
public:
    using Factory = CustomFactory<QuestModel, IQuestModelFactory>;

    /// The persistence must hold this quest. The model follows it until `disposer` is cleared.
    QuestModel(ITransientDisposer& disposer, const QuestData& questData, IQuestsPersistence& persistence,
               const ILevelProgressModel& levelProgress, ITransactionProcessor& transactionProcessor,
               IQuestMissingResourcesModelFactory& missingResourcesFactory, IAnalyticsService& analytics);

    const Stream<>& OnCompletion() const override { return _onCompletion; }
    const ReadOnlyProperty<bool>& CanBeFinalized() const override { return _canBeFinalized; }
    const ReadOnlyProperty<bool>& TargetReachedAndMissingResources() const override {
        return _targetReachedAndMissingResources;
    }
    void CompleteQuest() override;

    void AddFromLevel(int levelNumber, int amount) override;
    IntRange GetDropRateForLevel(int levelNumber) const override {
        return _levelToResourceMapping.At(levelNumber).Amount;
    }
    QuestItemType GetQuestResourceForLevel(int levelNumber) const override {
        return _levelToResourceMapping.At(levelNumber).Kind;
    }
    const ReadOnlyProperty<int>& GetLevelResourceStash(int levelNumber) const override;

    int CompletionLevel() const override { return _questData.ReachLevelNumber; }
    int Id() const override { return _questData.ID; }
    const OrderedMap<QuestItemType, IReadOnlyReactiveGoalValue>& ResourceGoals() const override {
        return _resourceGoals;
    }
    const OrderedMap<int, ReadOnlyProperty<int>>& LevelResourceStashes() const override {
        return _levelResourceStashes;
    }
    bool IsComplete() const override;
    // Not to be called while the constructor is still creating that model: the pointer is null
    // until then.
    IQuestMissingResourcesModel& MissingResourcesModel() const override { return *_missingResourcesModel; }

    void AddOneResource() override;

private:
    struct Drop {
        QuestItemType Kind;
        IntRange Amount;
    };

    void FollowStashes(IDisposer& disposer);
    void FollowStatus(IDisposer& disposer);
    void UpdateStatus();
    void Collect(QuestItemType kind, int amount);

    // Only referred to, so the data must outlive the model.
    const QuestData& _questData;
    IQuestsPersistence& _persistence;
    const ILevelProgressModel& _levelProgress;
    ITransactionProcessor& _transactionProcessor;
    IAnalyticsService& _analytics;

    // Each value watches the savegame's count, so writing there is enough to move the goal.
    OrderedMap<QuestItemType, IReadOnlyReactiveGoalValue> _resourceGoals;
    // Holds one drop per level, which is why a level can't serve two goals of a quest.
    OrderedMap<int, Drop> _levelToResourceMapping;
    // Derived from the stored stashes. AddFromLevel() writes to the persistence, and these follow.
    OrderedMap<int, ReadOnlyProperty<int>> _levelResourceStashes;
    // Once UpdateStatus() has finished, at most one of the two flags is true: this one needs every
    // goal reached, the other needs one still short.
    ReactiveProperty<bool> _canBeFinalized;
    ReactiveProperty<bool> _targetReachedAndMissingResources;
    // Published after the savegame is marked as completed.
    Subject<> _onCompletion;
    // Owned by the disposer given to the constructor.
    IQuestMissingResourcesModel* _missingResourcesModel = nullptr;
};

} // namespace Driftwood
