#pragma once

#include "economy/rewards/IParticlesService.h"
#include "foundation/dialogs/IDialogsService.h"
#include "foundation/input/IRaycastBlockerService.h"
#include "foundation/panels/IPanelManagementService.h"
#include "foundation/scenes/ISceneManagementService.h"
#include "levelflow/progress/ILevelProgressModel.h"
#include "meta/actions/ISagaMapAnimationsService.h"
#include "meta/map/ISagaActiveLevelEffect.h"
#include "meta/map/ISagaLevelAnimator.h"
#include "meta/map/LevelNodeStyler.h"
#include "meta/map/SagaMapView.h"
#include "meta/quests/IQuestProvider.h"
#include "services/rateus/IRateUsModel.h"

namespace Driftwood {

/// Dresses the level nodes, plays the one sequence that the last level has earned, then runs the queued actions.
class SagaMapPresenter final : public IInitializable, public TaskOwner {
public:
    SagaMapPresenter(SagaMapView& view, IParticlesService& particles, IProgressPersistence& persistence,
                     const LevelNodeStyler& styler, IDisposer& disposer, ILevelProgressModel& progress,
                     IPanelManagementService& panels, IRateUsModel& rateUs, IAudioService& audio,
                     const ILevelsConfig& levels, IQuestProvider& quests, IRaycastBlockerService& blocker,
                     ISagaMapAnimationsService& mapAnimations, ISagaActiveLevelEffect& activeLevelEffect,
                     ISagaLevelAnimator& levelAnimator, IDialogsService& dialogs, ISceneManagementService& scenes);

    void Initialize() override;

private:
    /// While a quest holds the player back, its target level.
    int CurrentLevel() const;
    void SetUpNode(SagaMapLevelView& node, int level);
    void FollowResourceStash(SagaMapLevelView& node, int level, const IQuestModel* quest);

    Task<> PlayLevelUnlock();
    Task<> PlayLevelCompleteWithoutProgressing();
    Task<> PlayNewStars();
    Task<> DrainOnceInitialized();
    /// Puts the castaway back on the level that was just won, and pops its stars once the scene is in view.
    Task<> CelebrateCompletedLevel(int level);
    Task<> PopStars(int level, int from, int to);
    Task<> DequeuePendingAnimations();

    SagaMapView& _view;
    IParticlesService& _particles;
    IProgressPersistence& _persistence;
    const LevelNodeStyler& _styler;
    IDisposer& _disposer;
    ILevelProgressModel& _progress;
    IPanelManagementService& _panels;
    IRateUsModel& _rateUs;
    IAudioService& _audio;
    const ILevelsConfig& _levels;
    IQuestProvider& _quests;
    IRaycastBlockerService& _blocker;
    ISagaMapAnimationsService& _mapAnimations;
    ISagaActiveLevelEffect& _activeLevelEffect;
    ISagaLevelAnimator& _levelAnimator;
    IDialogsService& _dialogs;
    ISceneManagementService& _scenes;
    TransientDisposer _currentQuest{_disposer};
};

} // namespace Driftwood
