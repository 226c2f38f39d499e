#pragma once

#include "foundation/savegame/AnalyticsSavegame.h"
#include "foundation/savegame/CurrenciesSavegame.h"
#include "foundation/savegame/EnergySavegame.h"
#include "foundation/savegame/FlagsSavegame.h"
#include "foundation/savegame/IapSavegame.h"
#include "foundation/savegame/PowerUpsSavegame.h"
#include "foundation/savegame/ProgressSavegame.h"
#include "foundation/savegame/QuestsSavegame.h"
#include "foundation/savegame/SavegameMetadata.h"
#include "foundation/savegame/TutorialSavegame.h"

#include <string>

namespace Driftwood {

struct SavegameData {
    CurrenciesSavegame Currencies;
    EnergySavegame Energy;
    Driftwood::PowerUpsSavegame PowerUpsSavegame;
    ProgressSavegame Progress;
    TutorialSavegame Tutorial;
    FlagsSavegame Flags;
    AnalyticsSavegame Analytics;
    QuestsSavegame Quests;
    IapSavegame Iaps;
};

/// Everything of a player's game that survives a restart. The fields' names and order are the file's.
///
/// Models take their section from the savegame container and change it in place.
struct Savegame {
    /// A GUID, which is also the player's user id.
    std::string Id;
    int Version = 0;
    SavegameData Data;
    /// Spelled as in the players' files.
    SavegameMetadata Medadata;
};

} // namespace Driftwood
