/*
 * Creates completion flags from the savegame on first use and writes their changes back to it.
 */
#include "tutorials/progress/TutorialPersistence.h"

#include "foundation/reactive/ReactiveExtensions.h"
#include "gameplay/level/ILevelEditorTestService.h"

namespace Driftwood {

const ReadOnlyProperty<bool>& TutorialPersistence::GetTutorialCompleted(TutorialId tutorialId) const {
    // Test mode answers without creating a flag or touching the savegame.
    if (_levelEditorTestService.TestModeEnabled()) return ReactiveExtensions::AlwaysTrueProperty();
    return FlagOf(tutorialId);
}

void TutorialPersistence::ClearAll() {
    for (auto& [id, flag] : _flags) flag.SetValue(false);
    SetMatchBarTutorialComplete(false);
}

ReactiveProperty<bool>& TutorialPersistence::FlagOf(TutorialId tutorialId) const {
    const int key = static_cast<int>(tutorialId);
    const auto store = [this, key](bool complete) { _savegame.TutorialProgress[key] = complete; };
    // An existing flag is returned as it is. A new one starts from the saved value, or false if
    // there is none, and gets the function that saves its changes.
    return _flags.try_emplace(tutorialId, _savegame.TutorialProgress.ValueOr(key, false), store).first->second;
}

} // namespace Driftwood
