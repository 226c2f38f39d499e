/*
 * Counts cleared tiles against the goal and the quest, and ends the level when the counts or the
 * board call for it. Each cleared tile goes to both counters, and a finished unit is published.
 * When the animations settle, Decide() checks for the win first, then for a loss. Both ends go
 * through EndLevel(), whose flag keeps Decide() from running again while closing animations play.
 * Initialize() must run before the first tile is cleared, or the counts would miss it.
 */
#include "gameplay/goals/LevelGoalModel.h"

#include "foundation/audio/IAudioService.h"
#include "gameplay/board/IGameBoardModel.h"
#include "gameplay/goals/QuestOfLevel.h"
#include "gameplay/level/ILevelModel.h"
#include "gameplay/matchbar/IMatchBarModel.h"
#include "gameplay/powerups/IBombPowerUpModel.h"
#include "gameplay/powerups/IPowerUpsControlModel.h"
#include "gameplay/revive/IReviveModel.h"
#include "gameplay/score/ScoreSystemFacade.h"
#include "levelflow/progress/ILevelProgressModel.h"
#include "platform/core/Errors.h"
#include "presentation/progress/IAnimationProgressModel.h"
#include "services/analytics/IAnalyticsService.h"
#include "tutorials/progress/ITutorialPersistence.h"
#include "tutorials/steps/ITutorialModelPool.h"

namespace Driftwood {

namespace {

ElementType KindToClear(LevelGoalType goalType) {
    switch (goalType) {
    case LevelGoalType::ClearAllMatchableTiles: return ElementType::MatchableTile;
    case LevelGoalType::ClearAllIceTiles: return ElementType::IceTile;
    }
    throw ArgumentOutOfRange("goalType", goalType);
}

int CountTiles(const IGameBoardModel& board, ElementType kind) {
    const auto isOfKind = [kind](const ITileModel* tile) { return tile->ElementType() == kind; };
    return static_cast<int>(std::ranges::count_if(board.TileList(), isOfKind));
}

} // namespace

// Whole units only: at three tiles per unit, 10 tiles give a Count of 3. The fields are set in the
// order of their declaration, so TilesPerUnit is ready for the division.
LevelGoalModel::Counter::Counter(const IGameBoardModel& board, ElementType kind)
    : Kind(kind),
      TilesPerUnit(kind == ElementType::IceTile ? 1 : GameplayConstants::TileMatchAmount),
      Count(CountTiles(board, kind) / TilesPerUnit),
      Remaining(Count) {}

// The test stops at a tile of another kind, so only tiles of this kind are tallied. At three per
// unit, the 3rd and the 6th return true and take one off Remaining, which isn't stopped at zero.
bool LevelGoalModel::Counter::CountCleared(const ITileModel& tile) {
    if (tile.ElementType() != Kind || ++TilesCleared % TilesPerUnit != 0) return false;
    --Remaining;
    return true;
}

// The counters are built last, because GoalType() reads _level. They count the tiles that the
// board holds at this moment, so the board must be filled before this model is made.
LevelGoalModel::LevelGoalModel(const IAnimationProgressModel& animations, ILevelModel& level,
                               const IGameBoardModel& board, const IMatchBarModel& matchBar,
                               IAnalyticsService& analytics, IAudioService& audio, IDisposer& disposer,
                               const ITutorialPersistence& tutorialPersistence, const ITutorialModelPool& tutorials,
                               ILevelProgressModel& levelProgress, IReviveModel& revive,
                               IPowerUpsControlModel& powerUps, IBombPowerUpModel& bomb, const ScoreSystemFacade& score,
                               const IQuestProvider& questProvider)
    : _animations(animations),
      _level(level),
      _board(board),
      _matchBar(matchBar),
      _analytics(analytics),
      _audio(audio),
      _disposer(disposer),
      _tutorialPersistence(tutorialPersistence),
      _tutorials(tutorials),
      _levelProgress(levelProgress),
      _revive(revive),
      _powerUps(powerUps),
      _bomb(bomb),
      _score(score),
      _questProvider(questProvider),
      _goal(board, KindToClear(GoalType())),
      _questGoal(board, ElementType::QuestResource) {}

void LevelGoalModel::Initialize() {
    _animations.AnyAnimationInProgress().Subscribe(_disposer, [this](bool animating) {
        if (!animating && !_level.LevelEnded()) Decide();
    });
    _level.OnTileCleared().Subscribe(_disposer, [this](const ITileModel* tile) { OnTileCleared(*tile); });
}

LevelGoalType LevelGoalModel::GoalType() const {
    return _level.Config().Data().LevelGoal;
}

int LevelGoalModel::LevelNumber() const {
    return _level.Number();
}

void LevelGoalModel::OnTileCleared(const ITileModel& tile) {
    if (_questGoal.CountCleared(tile)) _onTargetCountUpdated.Publish({LevelGoalTargetType::QuestGoal});
    if (_goal.CountCleared(tile)) _onTargetCountUpdated.Publish({LevelGoalTargetType::DefaultGoal});
}

void LevelGoalModel::Decide() {
    // The win comes first, so a level with both goals met is won even if the bar is full. Without
    // quest tiles the quest counter starts at zero and counts as met.
    if (_goal.Remaining <= 0 && _questGoal.Remaining <= 0) return TriggerLevelWin().Forget();

    const std::optional<LevelFailReason> reason = CheckForLoseCondition();
    if (!reason) return;

    // The first full bar is a lesson and no loss: the tutorial restarts the level when it is done.
    if (reason == LevelFailReason::MatchBarFull && !_tutorialPersistence.MatchBarTutorialComplete())
        return _tutorials.TutorialsById().At(TutorialId::OverfillMatchBar)->StartTutorial();

    _audio.PlaySfx(SfxClipType::LevelFailSting);
    // The offer itself doesn't end the level, as only TriggerLevelFail() does that on a loss. The
    // callback keeps its own copy of the reason, because the local is gone once Decide() returns.
    if (CanOfferRevive(*reason))
        _revive.TryMakeOffer(*reason, [this, refused = *reason] { TriggerLevelFail(refused); });
    else
        TriggerLevelFail(*reason);
}

// The order picks the reason where several hold. Decide() has ruled out the win by now, so an ice
// level without matchable tiles still has something left to clear. An empty result means that play
// goes on.
std::optional<LevelFailReason> LevelGoalModel::CheckForLoseCondition() const {
    if (_matchBar.IsFull()) return LevelFailReason::MatchBarFull;
    if (GoalType() == LevelGoalType::ClearAllIceTiles && MatchableTilesOnBoard() < 1)
        return LevelFailReason::IceTilesLeft;
    if (_board.Tiles().empty()) return LevelFailReason::NoMoreMoves;
    return _level.LevelFailFlag();
}

// After a revive there must be tiles to play on with, so an empty board rules the offer out.
bool LevelGoalModel::CanOfferRevive(LevelFailReason reason) const {
    const bool revivable = reason == LevelFailReason::MatchBarFull || reason == LevelFailReason::BombExploded;
    return revivable && !_board.Tiles().empty() && _revive.CanRevive();
}

int LevelGoalModel::MatchableTilesOnBoard() const {
    const int* count = _board.ElementTypeCount().Find(ElementType::MatchableTile);
    // A kind without an entry counts as zero tiles.
    return count ? *count : 0;
}

Task<> LevelGoalModel::TriggerLevelWin() {
    // Must come before the bombs: when their animations settle, Decide() would otherwise start the
    // win a second time.
    EndLevel();
    _triggerWinFireworks.Publish();
    if (GoalType() == LevelGoalType::ClearAllIceTiles) co_await ClearTilesForExtraPoints();

    // Read after the bombs, so that whatever they add to the score is included. The quest figure
    // is the Count from the start of the level, not a tally of cleared units.
    const LevelCompleteDto result{.LevelNumber = _level.Number(),
                                  .PlayTimeInSeconds = _level.PlayTimeInSeconds(),
                                  .Score = static_cast<double>(_score.Score().Value()),
                                  .Stars = _score.Stars().Value(),
                                  .MaxCombo = _score.MaxCombo(),
                                  .QuestResourceCollected = _questGoal.Count};
    // Without a running quest that has drops in this level, quest tiles are credited to none.
    if (IQuestModel* quest = QuestOfLevel(_questProvider, _level.Number()); quest && _questGoal.Count > 0)
        quest->AddFromLevel(_level.Number(), _questGoal.Count);
    _levelProgress.LevelComplete(result);
    _level.NotifyLevelWin(result);
    TrackLevelEnd(EndLevelType::Win);
    _audio.PlaySfx(SfxClipType::LevelWinSting);
}

Task<> LevelGoalModel::ClearTilesForExtraPoints() {
    // Ends at zero tiles. If a bomb takes 9 tiles down to 5, another one follows; if 5 then stay
    // 5, the loop breaks and the win goes on with tiles left over.
    while (const int before = MatchableTilesOnBoard()) {
        co_await _bomb.AsyncPowerUp();
        // A bomb that finds nothing on the board must not hold up the win for ever.
        if (MatchableTilesOnBoard() >= before) break;
    }
}

// Also the callback of the revive offer, so it may run after Decide() has returned.
void LevelGoalModel::TriggerLevelFail(LevelFailReason reason) {
    EndLevel();
    _level.NotifyLevelLose(reason);
    TrackLevelEnd(EndLevelType::Fail);
}

void LevelGoalModel::EndLevel() {
    _powerUps.DisableAll();
    _level.SetLevelEnded(true);
}

void LevelGoalModel::TrackLevelEnd(EndLevelType endLevelType) {
    _analytics.LevelEnd({.LevelNumber = _level.Number(),
                         .LevelId = _level.Config().LevelId(),
                         .PlayTimeInSeconds = _level.PlayTimeInSeconds(),
                         .Score = static_cast<double>(_score.Score().Value()),
                         .Stars = _score.Stars().Value(),
                         .MaxCombo = _score.MaxCombo(),
                         .EndLevelType = endLevelType});
}

} // namespace Driftwood
