/*
 * Registers two debug methods that act on the running level through the models given to the
 * constructor. The lambdas hold those models by reference, so the models must outlive the
 * container.
 */
#pragma once

#include "devtools/cheats/CheatContainer.h"
#include "gameplay/combo/IComboModel.h"
#include "gameplay/goals/ILevelGoalModel.h"
#include "gameplay/level/ILevelModel.h"
#include "gameplay/score/IScoreModel.h"

namespace Driftwood {

class GameplayCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "Game";

    GameplayCheatContainer(const ILevelModel& level, ICheatScoreModel& score, ICheatLevelGoalModel& goal,
                           ICheatComboSystemModel& combo)
        : CheatContainer(KCategoryName) {
        AddMethod("WinLevel", [&level, &score, &goal] {
            const std::vector<int>& thresholds = level.Config().Data().StarsScoreRequirement;
            // The vector's back() is undefined when it is empty, so a level without thresholds
            // keeps its score and only the win is triggered. Thresholds of 100, 200 and 300 set
            // the score to 300.
            if (!thresholds.empty()) score.SetScore(thresholds.back());
            goal.CheatTriggerLevelWin();
        });
        AddMethod("FakeMatch", [&combo] { combo.CheatMatch(); });
    }
};

} // namespace Driftwood
