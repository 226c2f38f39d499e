#pragma once

#include <string>

namespace Driftwood {

/// The value is the key in the savegame.
enum class TutorialId {
    Intro = 1,
    /// Its completion is ITutorialPersistence::MatchBarTutorialComplete().
    OverfillMatchBar,
    RevertPowerUp,
    BombPowerUp,
    ShufflePowerUp,
    ExtendMatchBarPowerUp,
    MysteryTileIntro,
    IceTileIntro,
    IceTileGoal,
    DoubleIceTileTrick,
    BombTileIntro,
    FrozenTileIntro,
    QuestIntroTutorial,
    QuestEndTutorial,
    StarProgressReward,
    QuestResourceTutorial,
};

class ConfigReader;

TutorialId ReadTutorialId(const ConfigReader& reader);
std::string ToString(TutorialId id);

} // namespace Driftwood
