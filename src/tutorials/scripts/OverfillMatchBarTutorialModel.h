/*
 * Declares a tutorial that keeps its own step counter and publishes steps and state through two
 * subjects. Whoever shows the pages subscribes first, calls AdvanceStep(false) to go on, and
 * AdvanceStep(true) to end.
 */
#pragma once

#include "platform/di/Implements.h"
#include "tutorials/steps/ITutorialModel.h"

namespace Driftwood {

class IEnergyModel;
class IGameplayHudModel;
class IPowerUpsControlModel;
class ISceneManagementService;
class ITileOverrideModel;
class ITutorialPersistence;
class ITutorialStateModel;

/// Takes the place of the first loss by a full bar. It never reports that it has finished: after its last page the
/// level starts again, free of charge.
class OverfillMatchBarTutorialModel final : public Implements<ITutorialModel> {
public:
    OverfillMatchBarTutorialModel(ITutorialStateModel& tutorialStateModel, ITutorialPersistence& tutorialPersistence,
                                  ISceneManagementService& sceneManagementService, IEnergyModel& energyModel,
                                  IPowerUpsControlModel& powerUps, IGameplayHudModel& gameplayHudModel,
                                  ITileOverrideModel& tiles);

    // Started is the one state that is published here.
    const Stream<TutorialStateType>& TutorialState() const override { return _tutorialStateSubject; }
    TutorialId Id() const override { return TutorialId::OverfillMatchBar; }
    const Stream<int>& TutorialStep() const override { return _tutorialStepSubject; }
    int CurrentStep() const override { return _step; }
    // With pages for steps 1 and 2, dismissing the first publishes 2, and dismissing the second
    // passes true and restarts the level.
    void AdvanceStep(bool finalize) override;
    // Publishes the current step without changing it, so subscribers must be in place before the
    // call.
    void StartTutorial() override;

private:
    ITutorialStateModel& _tutorialStateModel;
    ITutorialPersistence& _tutorialPersistence;
    ISceneManagementService& _sceneManagementService;
    IEnergyModel& _energyModel;
    IPowerUpsControlModel& _powerUps;
    IGameplayHudModel& _gameplayHudModel;
    ITileOverrideModel& _tiles;

    Subject<TutorialStateType> _tutorialStateSubject;
    Subject<int> _tutorialStepSubject;
    // Counting starts at 1, so the first page has to list step 1, not 0.
    int _step = 1;
};

} // namespace Driftwood
