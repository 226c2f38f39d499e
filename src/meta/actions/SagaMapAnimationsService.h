/*
 * Links those who report quest events with those who show them on the map. Each reporting call
 * publishes to its subject at once, and listeners get that subject as a plain stream, so
 * publishing goes through the service's methods. The action queue is handed out directly and works
 * apart from the events.
 */
#pragma once

#include "meta/actions/ISagaMapAnimationsService.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class SagaMapAnimationsService final : public Implements<ISagaMapAnimationsService> {
public:
    void FinalizeQuest(int id, int nextQuestId) override { _onQuestFinalized.Publish({id, nextQuestId}); }
    void StartQuest(const QuestData& questData) override { _onQuestStarted.Publish(questData); }
    const Stream<FinalizedQuest>& OnQuestFinalized() const override { return _onQuestFinalized; }
    const Stream<QuestData>& OnQuestStarted() const override { return _onQuestStarted; }
    const Stream<>& FirstQuestTrigger() const override { return _firstQuestTrigger; }
    MapActionQueue& PostAnimationActionQueue() override { return _postAnimationActionQueue; }
    void DisplayFirstDialog() override { _firstQuestTrigger.Publish(); }

private:
    Subject<QuestData> _onQuestStarted;
    Subject<FinalizedQuest> _onQuestFinalized;
    Subject<> _firstQuestTrigger;
    // Lives as long as the service and is shared by reference, so all callers add to and take from
    // the same queue.
    MapActionQueue _postAnimationActionQueue;
};

} // namespace Driftwood
