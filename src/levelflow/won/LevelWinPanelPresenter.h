/*
 * Declares the presenter that turns a won level into the win panel's texts and animations. It
 * reads the level, goal and quest models through const references and acts through the scene,
 * particle and view pool services. It stores references to them, so they must all outlive it.
 */
#pragma once

#include "foundation/panels/PanelPresenter.h"
#include "levelflow/progress/LevelCompleteDto.h"
#include "levelflow/won/LevelWinPanelView.h"

namespace Driftwood {

class ILevelGoalModel;
class ILevelModel;
class IParticlesService;
class IQuestModel;
class IQuestProvider;
class ISceneManagementService;
class WinLevelEffectView;

/// Only shows the win: the progress and the quest's resources are booked before the panel opens.
class LevelWinPanelPresenter final : public PanelPresenter<LevelWinPanelView> {
public:
    LevelWinPanelPresenter(const ILevelModel& levelModel, const ILevelGoalModel& levelGoalModel,
                           ISceneManagementService& scenes, IViewPool<LevelWinPanelView>& viewPool,
                           IViewPool<WinLevelEffectView>& fireworksPool, IParticlesService& particles,
                           const IQuestProvider& questProvider, IDisposer& disposer);

    void Initialize() override;

private:
    void InitializeView() override;
    // Takes the result by value, since the coroutine keeps using it after its first suspension.
    Task<> ShowResult(LevelCompleteDto dto);
    // `quest` is held by reference across the suspensions, so it must live until the strip has
    // gone.
    Task<> ShowQuestProgress(const IQuestModel& quest, LevelCompleteDto dto);
    void Leave();

    const ILevelModel& _levelModel;
    const ILevelGoalModel& _levelGoalModel;
    ISceneManagementService& _scenes;
    IViewPool<WinLevelEffectView>& _fireworksPool;
    IParticlesService& _particles;
    const IQuestProvider& _questProvider;
    // One source for the stars and the quest strip, so a single cancel reaches both.
    CancellationSource _animations;
};

} // namespace Driftwood
