#pragma once

#include "meta/quests/IQuestModel.h"
#include "meta/quests/IQuestProvider.h"

namespace Driftwood {

/// The running quest if it has drops in that level, else null. A level file can bring quest tiles of its own.
inline IQuestModel* QuestOfLevel(const IQuestProvider& questProvider, int levelNumber) {
    IQuestModel* quest = questProvider.QuestModel().Value();
    return quest && quest->LevelResourceStashes().Contains(levelNumber) ? quest : nullptr;
}

} // namespace Driftwood
