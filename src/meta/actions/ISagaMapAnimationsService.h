#pragma once

#include "meta/actions/MapActionQueue.h"
#include "meta/quests/QuestData.h"
#include "platform/reactive/Stream.h"

namespace Driftwood {

struct FinalizedQuest {
    int Id;
    /// -1 if no quest follows.
    int NextQuestId;
};

/// The map's events and its queue of follow-up actions. It outlives the main screen: an event that is published
/// while there is none is lost, but a queued action waits for the next.
class ISagaMapAnimationsService {
public:
    virtual ~ISagaMapAnimationsService() = default;

    virtual void FinalizeQuest(int id, int nextQuestId) = 0;
    virtual void StartQuest(const QuestData& questData) = 0;
    virtual const Stream<FinalizedQuest>& OnQuestFinalized() const = 0;
    virtual const Stream<QuestData>& OnQuestStarted() const = 0;
    virtual const Stream<>& FirstQuestTrigger() const = 0;
    virtual MapActionQueue& PostAnimationActionQueue() = 0;
    /// Publishes FirstQuestTrigger().
    virtual void DisplayFirstDialog() = 0;
};

} // namespace Driftwood
