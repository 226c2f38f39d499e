#pragma once

#include "platform/reactive/Property.h"

namespace Driftwood {

/// The three dialogues that explain quests. A started one waits for the quest panel to open, and talks over it.
/// Starting one that is complete, or while another waits, does nothing.
class IQuestTutorialModel {
public:
    virtual ~IQuestTutorialModel() = default;

    virtual void StartIntroTutorial() = 0;
    /// While one is waiting for the panel.
    virtual const ReadOnlyProperty<bool>& IsActive() const = 0;
    virtual bool IntroTutorialComplete() const = 0;
    virtual void StartQuestResourceTutorial() = 0;
};

} // namespace Driftwood
