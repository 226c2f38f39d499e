#pragma once

#include "meta/actions/ISagaMapAnimationsService.h"
#include "meta/quests/IQuestModel.h"
#include "meta/quests/IQuestProvider.h"

namespace Driftwood {

/// Completes the quest and hands over to the map's sequence, which closes all panels.
inline void FinishQuest(IQuestModel& quest, const IQuestProvider& quests, ISagaMapAnimationsService& mapAnimations) {
    const int nextQuestId = quests.NextQuestId();
    quest.CompleteQuest();
    mapAnimations.FinalizeQuest(quest.Id(), nextQuestId);
}

} // namespace Driftwood
