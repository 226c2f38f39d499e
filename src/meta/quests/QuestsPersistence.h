/*
 * Serves quest state from a savegame that it refers to but doesn't own. Flags and decorations are
 * read and written there directly, while the id, the counts and the stashes go through reactive
 * members built on it.
 */
#pragma once

#include "foundation/savegame/QuestsSavegame.h"
#include "meta/quests/IQuestsPersistence.h"
#include "meta/quests/ReactiveDictionaryPersistence.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class QuestsPersistence final : public Implements<IQuestsPersistence> {
public:
    // The savegame has to outlive this object, which keeps a reference to it.
    explicit QuestsPersistence(QuestsSavegame& savegame);

    const ReadOnlyProperty<int>& CurrentQuest() const override { return _currentQuest; }
    void NewQuest(int id, const QuestData& questData) override;
    // Sets only the flag; the id, counts and stashes stay until NewQuest.
    void CompleteQuest() override { _savegame.IsComplete = true; }
    bool IsComplete() const override { return _savegame.IsComplete; }
    bool Fits(const QuestData& questData) const override;
    bool ResourcesGatheredBeforeTargetLevel() const override { return _savegame.ResourcesGatheredBeforeTargetLevel; }
    void SetResourcesGatheredBeforeTargetLevel(bool gathered) override {
        _savegame.ResourcesGatheredBeforeTargetLevel = gathered;
    }

    const OrderedMap<int, ReactiveProperty<int>>& LevelStashDictionary() const override { return _levelStashes; }
    // Keyed by quest id and left alone by NewQuest, so entries of earlier quests remain.
    const OrderedMap<int, int>& LevelAppliedDecoration() const override { return _savegame.LevelAppliedDecorations; }
    // Throws for an item type that the current quest doesn't count.
    ReactiveProperty<int>& GetCollected(QuestItemType type) override { return _collected.Get(type); }
    // Null for a level without a stash.
    ReactiveProperty<int>* GetLevelResourceStash(int levelNumber) override { return _levelStashes.Find(levelNumber); }
    void UpdateLevelAppliedDecoration(int questId, int decorationIndex) override {
        _savegame.LevelAppliedDecorations[questId] = decorationIndex;
    }

private:
    QuestsSavegame& _savegame;
    ReactivePropertyWrapper<int> _currentQuest;
    ReactiveDictionaryPersistence<QuestItemType> _collected;
    OrderedMap<int, ReactiveProperty<int>> _levelStashes;
};

} // namespace Driftwood
