/*
 * Declares the presenter that ties quest progress to the map view. The public coroutines can be
 * awaited by others, and Initialize also starts them from quest events. The private ones are the
 * steps they are built from, divided into those that set a state at once and those that take time.
 * It keeps no quest state of its own: each step reads the config, the progress or the quest model
 * anew.
 */
#pragma once

#include "economy/chest/IRewardPanelModel.h"
#include "foundation/input/IRaycastBlockerService.h"
#include "foundation/panels/IPanelManagementService.h"
#include "gameplay/level/ILevelsConfig.h"
#include "levelflow/flags/IFlagsPersistence.h"
#include "levelflow/progress/ILevelProgressModel.h"
#include "meta/actions/ISagaMapAnimationsService.h"
#include "meta/decorations/IQuestDecorationModel.h"
#include "meta/map/ISagaActiveLevelEffect.h"
#include "meta/map/ISagaLevelAnimator.h"
#include "meta/map/ISagaMapCameraPresenter.h"
#include "meta/map/ISagaMapQuestPresenter.h"
#include "meta/map/SagaMapView.h"
#include "meta/questpanels/IQuestTutorialModel.h"
#include "meta/quests/IQuestProvider.h"
#include "meta/quests/IQuestsConfig.h"
#include "platform/di/Implements.h"

namespace Driftwood {

/// Draws the quest chain onto the map (buildings, fog, hidden levels, the boat) and plays its sequences.
class SagaMapQuestPresenter final : public Implements<ISagaMapQuestPresenter, IInitializable>, public TaskOwner {
public:
    // Stores the references and does nothing else; subscriptions and drawing wait for Initialize,
    // when the other objects can be used.
    SagaMapQuestPresenter(const IQuestsConfig& config, IFlagsPersistence& flags,
                          ISagaMapAnimationsService& mapAnimations, SagaMapView& view, IPanelManagementService& panels,
                          ISagaMapCameraPresenter& camera, const IAnimationConfig& animation,
                          ILevelProgressModel& progress, IQuestProvider& quests, IDisposer& disposer,
                          IRaycastBlockerService& blocker, IDialogsService& dialogs, IRewardPanelModel& rewardPanel,
                          IQuestTutorialModel& questTutorial, ISagaLevelAnimator& levelAnimator,
                          ISagaActiveLevelEffect& activeLevelEffect, IQuestDecorationModel& decorations,
                          const ILevelsConfig& levels);

    void Initialize() override;
    // Pass KNoQuest as the second id when the chain ends. The finished id must belong to a
    // configured quest.
    Task<> QuestCompleteAnimation(int finishedId, int nextQuestId) override;
    // Holds the reference across its waits, so the quest data must outlive the sequence, as
    // entries of the config do.
    Task<> AnimateQuestIntroDialogue(const QuestData& questData) override;

private:
    // The id must belong to a building on the map. SagaMapLayout checks that each configured quest
    // has exactly one, so KNoQuest must be sorted out before.
    QuestAnimation& BuildingOf(int questId) const { return _view.QuestPOIs().At(questId)->QuestAnimation(); }
    const QuestData& CurrentQuest() const;

    // Runs once, as the last step of Initialize.
    void SetUpInitialMapProgress();
    /// Returns whether the fog stands.
    bool ShowQuestInProgress(const QuestData& quest);
    // For quests that were finished earlier: it shows the end state with the saved decoration and
    // plays no animation.
    void MarkComplete(int questId);
    void AllowRedecorating(int questId);
    void PlaceFog(int questId);
    void PrepareBoatIntro();

    // Takes what PrepareBoatIntro recorded before it moved anything: the character's former parent
    // and the boat's place.
    Task<> PlayBoatIntro(Node& characterParent, Vec2 mooring);
    Task<> PlayFirstQuestDialog();
    Task<> RestoreBuilding(const QuestData& finished);
    Task<> ShowRewards();
    // The height is a y position on the map; no horizontal target is given.
    Task<> FlyTo(float height);
    // The first bound is exclusive and the second inclusive.
    Task<> AnimateNewLevelsAppearing(int lastReachedLevel, int finalLevel);
    // Null means that no quest follows, so the fog is not placed again.
    Task<> StopAndRelocateFog(const QuestData* questData);

    const IQuestsConfig& _config;
    IFlagsPersistence& _flags;
    ISagaMapAnimationsService& _mapAnimations;
    SagaMapView& _view;
    IPanelManagementService& _panels;
    ISagaMapCameraPresenter& _camera;
    const IAnimationConfig& _animation;
    ILevelProgressModel& _progress;
    IQuestProvider& _quests;
    // The event subscriptions, the clicks on buildings and the queued boat intro are all tied to
    // it.
    IDisposer& _disposer;
    IRaycastBlockerService& _blocker;
    IDialogsService& _dialogs;
    IRewardPanelModel& _rewardPanel;
    IQuestTutorialModel& _questTutorial;
    ISagaLevelAnimator& _levelAnimator;
    ISagaActiveLevelEffect& _activeLevelEffect;
    IQuestDecorationModel& _decorations;
    const ILevelsConfig& _levels;
};

} // namespace Driftwood
