/*
 * Keeps the current quest's state in the savegame and mirrors its collected counts and level
 * stashes in reactive containers. NewQuest rewrites the saved maps, rebuilds both mirrors from
 * them and sets the id last. Fits checks whether the saved maps still match a quest's data.
 */
#include "meta/quests/QuestsPersistence.h"

#include "meta/quests/QuestData.h"

namespace Driftwood {
namespace {

// Capacities add up per level: two goals that map level 12 with 3 and 2 give it a stash of 5.
OrderedMap<int, int> FullStashOf(const QuestData& quest) {
    OrderedMap<int, int> stash;
    for (const QuestResourcesNeeded& goal : quest.ResourcesNeeded)
        for (const QuestResourceLevelMapping& mapping : goal.QuestResourceLevelMappings)
            stash[mapping.Level] += mapping.Capacity;
    return stash;
}

} // namespace

QuestsPersistence::QuestsPersistence(QuestsSavegame& savegame)
    : _savegame(savegame),
      _currentQuest(savegame.Current),
      _collected(savegame.ResourcesCollected),
      _levelStashes(ReactiveExtensions::ToReactivePersistence<int>(savegame.LevelResourceStash)) {}

void QuestsPersistence::NewQuest(int id, const QuestData& questData) {
    _savegame.IsComplete = false;
    _savegame.ResourcesGatheredBeforeTargetLevel = false;
    _savegame.ResourcesCollected.Clear();
    for (const QuestResourcesNeeded& goal : questData.ResourcesNeeded)
        _savegame.ResourcesCollected[static_cast<int>(goal.QuestItemType)] = 0;
    _savegame.LevelResourceStash = FullStashOf(questData);

    // Rebuilt only now, because a mirror knows just the keys that its map holds when it is made.
    _collected = ReactiveDictionaryPersistence<QuestItemType>{_savegame.ResourcesCollected};
    _levelStashes = ReactiveExtensions::ToReactivePersistence<int>(_savegame.LevelResourceStash);
    // Set last, so that whatever reacts to the id finds the new counts and stashes.
    _currentQuest.SetValue(id);
}

bool QuestsPersistence::Fits(const QuestData& questData) const {
    const auto isCounted = [this](const QuestResourcesNeeded& goal) {
        return _savegame.ResourcesCollected.Contains(static_cast<int>(goal.QuestItemType));
    };
    // One-sided: a saved level must occur in the quest, but a quest level without a saved stash
    // passes, and amounts aren't compared.
    const auto hasDrops = [levels = FullStashOf(questData)](const auto& stash) { return levels.Contains(stash.first); };
    return std::ranges::all_of(questData.ResourcesNeeded, isCounted) &&
           std::ranges::all_of(_savegame.LevelResourceStash, hasDrops);
}

} // namespace Driftwood
