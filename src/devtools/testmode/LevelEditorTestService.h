/*
 * Keeps the test level and the play counts in a single object, so that the counts add up over
 * several plays. Test mode is on exactly when a level is held. The setters replace a count, so a
 * caller that wants to add one reads it first.
 */
#pragma once

#include "devtools/testmode/TestLevelConfig.h"
#include "foundation/extensions/SingletonBase.h"
#include "gameplay/level/ILevelEditorTestService.h"
#include "platform/di/Implements.h"

namespace Driftwood {

/// Takes the test level out of the stored settings, so that the start after this one is a normal one.
class LevelEditorTestService final : public Implements<ILevelEditorTestService>,
                                     public SingletonBase<LevelEditorTestService> {
public:
    LevelEditorTestService();

    bool TestModeEnabled() const override { return _testLevelConfig.has_value(); }
    // Throws std::bad_optional_access when no test level is held, so check TestModeEnabled first.
    const ILevelConfig& TestLevelConfig() const override { return _testLevelConfig.value(); }

    int LevelStartedAmount() const override { return _levelStartedAmount; }
    void SetLevelStartedAmount(int amount) override { _levelStartedAmount = amount; }
    int LevelWinAmount() const override { return _levelWinAmount; }
    void SetLevelWinAmount(int amount) override { _levelWinAmount = amount; }
    int LevelFailAmount() const override { return _levelFailAmount; }
    void SetLevelFailAmount(int amount) override { _levelFailAmount = amount; }

private:
    void ReportStatistics() const;

    // The type needs its namespace here, because inside the class the plain name means the method
    // above.
    std::optional<Driftwood::TestLevelConfig> _testLevelConfig;
    int _levelStartedAmount = 0;
    int _levelWinAmount = 0;
    int _levelFailAmount = 0;
    // Set only once a test level has been loaded. As the last member it is destroyed first, before
    // the counts that its callback reads.
    Subscription _reportAtQuit;
};

} // namespace Driftwood
