#pragma once

#include "platform/tasks/Task.h"

namespace Driftwood {

struct QuestData;

/// The quest chain's sequences on the map.
class ISagaMapQuestPresenter {
public:
    virtual ~ISagaMapQuestPresenter() = default;

    /// From the flight to the building to the next level's info panel. `nextQuestId` is -1 after the last quest.
    virtual Task<> QuestCompleteAnimation(int finishedId, int nextQuestId) = 0;
    /// The quest must be the configuration's own.
    virtual Task<> AnimateQuestIntroDialogue(const QuestData& questData) = 0;
};

} // namespace Driftwood
