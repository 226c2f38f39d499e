#pragma once

#include "meta/quests/QuestItemType.h"
#include "platform/core/OrderedMap.h"
#include "platform/reactive/Property.h"

namespace Driftwood {

struct QuestData;

/// The id that stands for "before the first quest" and for "no further quest".
inline constexpr int KNoQuest = -1;

/// The savegame's quest section. Its properties write straight through, and belong to the quest that is current
/// when they are handed out: don't use them after NewQuest().
class IQuestsPersistence {
public:
    virtual ~IQuestsPersistence() = default;

    virtual const ReadOnlyProperty<int>& CurrentQuest() const = 0;
    /// Nothing collected, every level's stash full, both flags off. The decorations stay.
    virtual void NewQuest(int id, const QuestData& questData) = 0;
    virtual void CompleteQuest() = 0;
    virtual bool IsComplete() const = 0;
    /// Whether each of the quest's goals has a stored count, and each stored stash is of one of its levels.
    virtual bool Fits(const QuestData& questData) const = 0;
    virtual bool ResourcesGatheredBeforeTargetLevel() const = 0;
    virtual void SetResourcesGatheredBeforeTargetLevel(bool gathered) = 0;

    /// What each level can still yield, in the order in which the quest names the levels.
    virtual const OrderedMap<int, ReactiveProperty<int>>& LevelStashDictionary() const = 0;
    /// From a quest's id to the index of the decoration that the player chose.
    virtual const OrderedMap<int, int>& LevelAppliedDecoration() const = 0;
    /// Throws for a kind that the current quest doesn't need.
    virtual ReactiveProperty<int>& GetCollected(QuestItemType type) = 0;
    /// Null for a level without drops.
    virtual ReactiveProperty<int>* GetLevelResourceStash(int levelNumber) = 0;
    virtual void UpdateLevelAppliedDecoration(int questId, int decorationIndex) = 0;
};

} // namespace Driftwood
