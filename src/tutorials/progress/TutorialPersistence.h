/*
 * Keeps the tutorials' completion flags on top of the savegame. Per-tutorial flags are observable
 * properties cached in a map, while the match bar's flag is a plain value in the savegame.
 */
#pragma once

#include "foundation/savegame/TutorialSavegame.h"
#include "platform/di/Implements.h"
#include "tutorials/progress/ITutorialPersistence.h"

#include <map>

namespace Driftwood {

class ILevelEditorTestService;

class TutorialPersistence final : public Implements<ITutorialPersistence, ICheatTutorialPersistence> {
public:
    TutorialPersistence(TutorialSavegame& savegame, const ILevelEditorTestService& levelEditorTestService)
        : _savegame(savegame), _levelEditorTestService(levelEditorTestService) {}

    // Goes straight to the flag, not through GetTutorialCompleted, so a completion is recorded in
    // test mode too.
    void CompleteTutorial(TutorialId tutorialId) override { FlagOf(tutorialId).SetValue(true); }
    // Read from the savegame directly, so nobody can subscribe to its changes.
    bool MatchBarTutorialComplete() const override { return _savegame.MatchBarTutorialComplete; }
    void SetMatchBarTutorialComplete(bool complete) override { _savegame.MatchBarTutorialComplete = complete; }
    const ReadOnlyProperty<bool>& GetTutorialCompleted(TutorialId tutorialId) const override;

    void ClearAll() override;

private:
    // Const so that the getter can use it, although it may add to the mutable map.
    ReactiveProperty<bool>& FlagOf(TutorialId tutorialId) const;

    TutorialSavegame& _savegame;
    const ILevelEditorTestService& _levelEditorTestService;
    /// Filled on demand. References to the flags are handed out, so they must never move.
    mutable std::map<TutorialId, ReactivePropertyWrapper<bool>> _flags;
};

} // namespace Driftwood
