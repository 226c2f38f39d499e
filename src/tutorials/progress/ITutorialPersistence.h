#pragma once

#include "platform/reactive/Property.h"
#include "tutorials/TutorialId.h"

namespace Driftwood {

/// Which tutorials the player has finished.
class ITutorialPersistence {
public:
    virtual ~ITutorialPersistence() = default;

    virtual void CompleteTutorial(TutorialId tutorialId) = 0;
    /// Whether the tutorial about the full match bar has been read to its end. Level test mode doesn't affect it.
    virtual bool MatchBarTutorialComplete() const = 0;
    virtual void SetMatchBarTutorialComplete(bool complete) = 0;
    /// Always true in level test mode.
    virtual const ReadOnlyProperty<bool>& GetTutorialCompleted(TutorialId tutorialId) const = 0;
};

class ICheatTutorialPersistence {
public:
    virtual ~ICheatTutorialPersistence() = default;

    /// Resets the match bar's flag and every flag that has been asked for.
    virtual void ClearAll() = 0;
};

} // namespace Driftwood
