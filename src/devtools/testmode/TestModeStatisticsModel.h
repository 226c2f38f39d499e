#pragma once

#include "platform/di/Implements.h"

namespace Driftwood {

class IDisposer;
class ILevelEditorTestService;
class ILevelModel;

/// Counts this play of the test level, and how it ends.
class TestModeStatisticsModel final : public Implements<IInitializable> {
public:
    TestModeStatisticsModel(ILevelEditorTestService& testService, const ILevelModel& levelModel, IDisposer& disposer)
        : _testService(testService), _levelModel(levelModel), _disposer(disposer) {}

    void Initialize() override;

private:
    ILevelEditorTestService& _testService;
    const ILevelModel& _levelModel;
    IDisposer& _disposer;
};

} // namespace Driftwood
