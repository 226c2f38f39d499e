#pragma once

#include "platform/reactive/Property.h"

namespace Driftwood {

class IQuestModel;
class IQuestsConfig;

/// The quest chain: one quest at a time, and the next as soon as that is completed.
class IQuestProvider {
public:
    virtual ~IQuestProvider() = default;

    /// Null between two quests. After the last one it is null too, or, after a restart, a model that IsComplete().
    virtual const ReadOnlyProperty<IQuestModel*>& QuestModel() const = 0;
    virtual const IQuestsConfig& Config() const = 0;
    /// -1 if no quest follows. Completing a quest moves this on, so read it before.
    virtual int NextQuestId() const = 0;
    virtual bool AllQuestsComplete() const = 0;
    /// The target level is won, but the quest is not completed yet.
    virtual bool WaitingForQuestCompletionToProgress() const = 0;
};

} // namespace Driftwood
