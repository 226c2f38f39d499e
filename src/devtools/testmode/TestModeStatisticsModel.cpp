/*
 * Adds each start, win and loss to the counts in the test service, which outlast this object.
 * Outside test mode it neither counts nor subscribes.
 */
#include "devtools/testmode/TestModeStatisticsModel.h"

#include "gameplay/level/ILevelEditorTestService.h"
#include "gameplay/level/ILevelModel.h"

namespace Driftwood {

void TestModeStatisticsModel::Initialize() {
    if (!_testService.TestModeEnabled()) return;
    // Counted before the outcome is known, so a level that is left early makes the starts exceed
    // wins and losses together.
    _testService.SetLevelStartedAmount(_testService.LevelStartedAmount() + 1);
    _levelModel.OnLevelFail().Subscribe(
        _disposer, [this] { _testService.SetLevelFailAmount(_testService.LevelFailAmount() + 1); });
    _levelModel.OnLevelWin().Subscribe(_disposer,
                                       [this] { _testService.SetLevelWinAmount(_testService.LevelWinAmount() + 1); });
}

} // namespace Driftwood
