#pragma once

#include "gameplay/goals/LevelGoalType.h"
#include "levelflow/text/InlineSprites.h"

namespace Driftwood {

/// The tag that puts the goal's icon into a text.
inline const std::string& ToInlineSprite(LevelGoalType goalType) {
    return goalType == LevelGoalType::ClearAllIceTiles ? InlineSprites::GoalIce : InlineSprites::Goal;
}

} // namespace Driftwood
