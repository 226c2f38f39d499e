/*
 * Judges a running level: it keeps the goal and quest counts, publishes their steps, and ends the
 * level as won or lost. The board, the match bar and the animations are only read, while the
 * level, progress, revive and power-ups are acted on. The win is a task, since it may wait for
 * bombs, so its later steps can run after the call that started it has returned.
 */
#pragma once

#include "gameplay/goals/ILevelGoalModel.h"
#include "gameplay/goals/LevelFailReason.h"
#include "levelflow/progress/LevelAnalyticsDto.h"
#include "platform/di/Implements.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskOwner.h"

#include <optional>

namespace Driftwood {

class IAnalyticsService;
class IAnimationProgressModel;
class IAudioService;
class IBombPowerUpModel;
class IGameBoardModel;
class ILevelModel;
class ILevelProgressModel;
class IMatchBarModel;
class IPowerUpsControlModel;
class IQuestProvider;
class IReviveModel;
class ITileModel;
class ITutorialModelPool;
class ITutorialPersistence;
class ScoreSystemFacade;
enum class ElementType;

class LevelGoalModel final : public Implements<ILevelGoalModel, ICheatLevelGoalModel, IInitializable>,
                             public TaskOwner {
public:
    LevelGoalModel(const IAnimationProgressModel& animations, ILevelModel& level, const IGameBoardModel& board,
                   const IMatchBarModel& matchBar, IAnalyticsService& analytics, IAudioService& audio,
                   IDisposer& disposer, const ITutorialPersistence& tutorialPersistence,
                   const ITutorialModelPool& tutorials, ILevelProgressModel& levelProgress, IReviveModel& revive,
                   IPowerUpsControlModel& powerUps, IBombPowerUpModel& bomb, const ScoreSystemFacade& score,
                   const IQuestProvider& questProvider);

    void Initialize() override;

    int TargetCountRemaining() const override { return _goal.Remaining; }
    LevelGoalType GoalType() const override;
    int TargetCount() const override { return _goal.Count; }
    const Stream<TargetCountUpdatedEventData>& OnTargetCountUpdated() const override { return _onTargetCountUpdated; }
    const Stream<>& TriggerWinAnimations() const override { return _triggerWinFireworks; }
    int QuestTargetCount() const override { return _questGoal.Count; }
    int QuestTargetCountRemaining() const override { return _questGoal.Remaining; }
    int LevelNumber() const override;

    // The same path as an earned win, so it is booked, tracked and credited to the quest in the
    // same way.
    void CheatTriggerLevelWin() override { TriggerLevelWin().Forget(); }

private:
    /// Counts the cleared tiles of one kind, in goal units.
    struct Counter {
        Counter(const IGameBoardModel& board, ElementType kind);

        /// Whether this tile completes a unit.
        bool CountCleared(const ITileModel& tile);

        ElementType Kind;
        // The divisor of the tally. It is 1 for ice, so that each ice tile completes a unit.
        int TilesPerUnit;
        // Taken from the board at construction and fixed from then on, while Remaining counts down
        // from it.
        int Count;
        int Remaining;
        // Counts tiles, not units, so a unit that has been started carries over to the next
        // cleared tile.
        int TilesCleared = 0;
    };

    void OnTileCleared(const ITileModel& tile);
    void Decide();
    // Empty while nothing has lost the level. It relies on Decide() having checked for the win
    // before.
    std::optional<LevelFailReason> CheckForLoseCondition() const;
    bool CanOfferRevive(LevelFailReason reason) const;
    int MatchableTilesOnBoard() const;

    Task<> TriggerLevelWin();
    Task<> ClearTilesForExtraPoints();
    void TriggerLevelFail(LevelFailReason reason);
    void EndLevel();
    void TrackLevelEnd(EndLevelType endLevelType);

    const IAnimationProgressModel& _animations;
    ILevelModel& _level;
    const IGameBoardModel& _board;
    const IMatchBarModel& _matchBar;
    IAnalyticsService& _analytics;
    IAudioService& _audio;
    IDisposer& _disposer;
    const ITutorialPersistence& _tutorialPersistence;
    const ITutorialModelPool& _tutorials;
    ILevelProgressModel& _levelProgress;
    IReviveModel& _revive;
    IPowerUpsControlModel& _powerUps;
    IBombPowerUpModel& _bomb;
    const ScoreSystemFacade& _score;
    const IQuestProvider& _questProvider;

    // Both counters are filled in the constructor and need the references above, so they must stay
    // declared below them.
    Counter _goal;
    Counter _questGoal;
    Subject<TargetCountUpdatedEventData> _onTargetCountUpdated;
    Subject<> _triggerWinFireworks;
};

} // namespace Driftwood
