#pragma once

#include "foundation/extensions/IntRange.h"
#include "foundation/reactive/ReadOnlyReactiveGoalValue.h"
#include "meta/quests/IQuestMissingResourcesModel.h"
#include "meta/quests/QuestItemType.h"
#include "platform/core/OrderedMap.h"
#include "platform/di/IFactory.h"

namespace Driftwood {

struct QuestData;

/// The quest that the player is working on.
class IQuestModel {
public:
    virtual ~IQuestModel() = default;

    virtual const Stream<>& OnCompletion() const = 0;
    /// The target level is won and every goal is reached.
    virtual const ReadOnlyProperty<bool>& CanBeFinalized() const = 0;
    virtual const ReadOnlyProperty<bool>& TargetReachedAndMissingResources() const = 0;
    /// Pays the rewards and starts the next quest, without asking CanBeFinalized(). Afterwards, use only Id().
    virtual void CompleteQuest() = 0;

    /// These three throw for a level in which the quest has no drops.
    virtual void AddFromLevel(int levelNumber, int amount) = 0;
    virtual IntRange GetDropRateForLevel(int levelNumber) const = 0;
    virtual QuestItemType GetQuestResourceForLevel(int levelNumber) const = 0;
    /// What the level can still yield, but no more than its goal still needs. Zero for a level without drops.
    virtual const ReadOnlyProperty<int>& GetLevelResourceStash(int levelNumber) const = 0;

    /// The target level.
    virtual int CompletionLevel() const = 0;
    virtual int Id() const = 0;
    /// In display order.
    virtual const OrderedMap<QuestItemType, IReadOnlyReactiveGoalValue>& ResourceGoals() const = 0;
    /// By level, in the savegame's order.
    virtual const OrderedMap<int, ReadOnlyProperty<int>>& LevelResourceStashes() const = 0;
    /// True only for the chain's last quest, when it is loaded as completed.
    virtual bool IsComplete() const = 0;
    virtual IQuestMissingResourcesModel& MissingResourcesModel() const = 0;
};

/// Every quest model is one of these too.
class ICheatQuestModel {
public:
    virtual ~ICheatQuestModel() = default;

    /// One more of every kind, also beyond its goal.
    virtual void AddOneResource() = 0;
};

using IQuestModelFactory = IFactory<IQuestModel, ITransientDisposer&, const QuestData&>;

} // namespace Driftwood
