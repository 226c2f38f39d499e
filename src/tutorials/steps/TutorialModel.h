#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/di/Implements.h"
#include "tutorials/steps/ITutorialModel.h"
#include "tutorials/steps/ITutorialStateModel.h"
#include "tutorials/tiles/ITileOverrideModel.h"

namespace Driftwood {

class IAnimationProgressModel;
class IGameplayHudModel;
class ILevelModel;
class ITutorialConfig;
class ITutorialLevelInfoModelPool;
class ITutorialPersistence;

/// The base of the level tutorials. Each lies dormant unless its level is loaded and it is not complete yet.
///
/// The counter starts at 0 once the board is assembled. It moves on whenever a tile starts to move between the board
/// and the bar, and whenever a page is dismissed. The tutorial is saved as complete only when its level is won.
class TutorialModel : public Implements<ILevelTutorialModel, IInitializable> {
public:
    void Setup(const ITutorialLevelInfoModelPool& levelInfos, const ITutorialConfig& config,
               IAnimationProgressModel& animationProgressModel, ITransientDisposer& transientDisposer,
               ITutorialPersistence& tutorialPersistence, ILevelModel& levelModel, ITileOverrideModel& tiles,
               ITutorialStateModel& tutorialStateModel, IGameplayHudModel& gameplayHudModel, IDisposer& disposer);
    static constexpr auto KInject = &TutorialModel::Setup;

    void Initialize() override;

    const ITutorialLevelInfoModel& LevelInfoModel() const override { return *_levelInfoModel; }
    const Stream<TutorialStateType>& TutorialState() const override { return _tutorialStateSubject; }
    const Stream<int>& TutorialStep() const override { return _tutorialStepSubject; }
    int CurrentStep() const override { return _step; }
    void AdvanceStep(bool finalize) override;
    void StartTutorial() override;

protected:
    /// Says what happens at which step.
    virtual void SetupTutorial() = 0;

    /// The action runs after the step's page has been put up. Dismissing the last page runs none.
    void AtStep(int step, std::function<void()> action) { _actions[step] = std::move(action); }
    void WhenFinished(std::function<void()> action);
    template <class T>
    void AdvanceOnFirst(const Stream<T>& event) {
        event.First().Subscribe(*_disposer, [this] { AdvanceStep(false); });
    }
    void ShowGoalOverTutorial();
    void FinalizeTutorial();

    ITileOverrideModel& Tiles() const { return *_tiles; }
    ITutorialStateModel& State() const { return *_tutorialStateModel; }
    ILevelModel& Level() const { return *_levelModel; }
    IAnimationProgressModel& Animations() const { return *_animationProgressModel; }

private:
    void EnterStep();

    const ITutorialLevelInfoModel* _levelInfoModel = nullptr;
    IAnimationProgressModel* _animationProgressModel = nullptr;
    ITransientDisposer* _transientDisposer = nullptr;
    ITutorialPersistence* _tutorialPersistence = nullptr;
    ILevelModel* _levelModel = nullptr;
    ITileOverrideModel* _tiles = nullptr;
    ITutorialStateModel* _tutorialStateModel = nullptr;
    IGameplayHudModel* _gameplayHudModel = nullptr;
    IDisposer* _disposer = nullptr;

    Subject<TutorialStateType> _tutorialStateSubject;
    Subject<int> _tutorialStepSubject;
    OrderedMap<int, std::function<void()>> _actions;
    int _step = 0;
    int _lastPageStep = 0;
    bool _finished = false;
};

} // namespace Driftwood
