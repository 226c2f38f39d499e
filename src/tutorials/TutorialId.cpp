/*
 * Converts tutorial ids from config values and to readable names.
 */
#include "tutorials/TutorialId.h"

#include "platform/assets/ConfigReader.h"
#include "platform/core/EnumNames.h"

namespace Driftwood {

TutorialId ReadTutorialId(const ConfigReader& reader) {
    // Accepts Intro to QuestResourceTutorial, so 0 is refused. A new last id has to replace the
    // first argument.
    return reader.AsEnum(TutorialId::QuestResourceTutorial, TutorialId::Intro);
}

std::string ToString(TutorialId id) {
    // Indexed by value: "0" fills the unused first slot, so BombPowerUp, 4, finds the fifth name.
    return NameOf(id, {"0", "Intro", "OverfillMatchBar", "RevertPowerUp", "BombPowerUp", "ShufflePowerUp",
                       "ExtendMatchBarPowerUp", "MysteryTileIntro", "IceTileIntro", "IceTileGoal", "DoubleIceTileTrick",
                       "BombTileIntro", "FrozenTileIntro", "QuestIntroTutorial", "QuestEndTutorial",
                       "StarProgressReward", "QuestResourceTutorial"});
}

} // namespace Driftwood
