#pragma once

#include "gameplay/goals/LevelGoalType.h"
#include "platform/reactive/Stream.h"

namespace Driftwood {

enum class LevelGoalTargetType { DefaultGoal, QuestGoal };

struct TargetCountUpdatedEventData {
    LevelGoalTargetType TargetType{};
};

/// What is left to clear in the running level. Whenever all animations have settled, it decides whether the level is
/// won or lost, and announces that through ILevelModel.
///
/// A goal unit is one ice tile, or three tiles of any other kind. A goal is met at zero or below.
class ILevelGoalModel {
public:
    virtual ~ILevelGoalModel() = default;

    virtual int TargetCountRemaining() const = 0;
    virtual LevelGoalType GoalType() const = 0;
    virtual int TargetCount() const = 0;
    /// Once for every unit that is cleared.
    virtual const Stream<TargetCountUpdatedEventData>& OnTargetCountUpdated() const = 0;
    /// As soon as the win is certain, which may be long before it is booked and announced.
    virtual const Stream<>& TriggerWinAnimations() const = 0;
    virtual int QuestTargetCount() const = 0;
    virtual int QuestTargetCountRemaining() const = 0;
    virtual int LevelNumber() const = 0;
};

class ICheatLevelGoalModel {
public:
    virtual ~ICheatLevelGoalModel() = default;

    /// Wins at once, whatever the state of the level.
    virtual void CheatTriggerLevelWin() = 0;
};

} // namespace Driftwood
