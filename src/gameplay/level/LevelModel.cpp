/*
 * Holds the state of the running level and passes its events on. The first turn or power-up starts
 * the game and reports the start to analytics; play time grows with each update until the level is
 * marked as ended.
 */
#include "gameplay/level/LevelModel.h"

namespace Driftwood {
namespace {

// The names must stand in the order of the PowerUpType values. at() throws for a value that has no
// name here.
const char* NameOf(PowerUpType type) {
    return std::array{"Revert", "Shuffle", "Bomb", "MatchBarExtension"}.at(static_cast<size_t>(type));
}

} // namespace

LevelModel::LevelModel(const ILevelEditorTestService& testService, const ILevelsConfig& levels, ITimeProvider& time,
                       IDisposer& disposer, const ILevelProgressModel& progress, IAnalyticsService& analytics)
    : _levels(levels),
      _time(time),
      _disposer(disposer),
      _analytics(analytics),
      _number(progress.SelectedLevel().Value()),
      _config(testService.TestModeEnabled() ? testService.TestLevelConfig() : levels.GetLevelData(_number)) {}

void LevelModel::Initialize() {
    _time.OnUpdate().Subscribe(_disposer, [this](const TimeData& time) {
        if (!_levelEnded) _playTimeInSeconds += time.DeltaTime;
    });
}

void LevelModel::IncrementTurnsTaken() {
    if (!_gameStarted) StartGame();
    _turnsTaken.SetValue(_turnsTaken.Value() + 1);
}

void LevelModel::NotifyPowerUpUsage(PowerUpType powerUpType) {
    // The start comes first, so subscribers already see GameStarted() as true and analytics gets
    // the level's start before the power-up.
    if (!_gameStarted) StartGame();
    _onPowerUpUsed.Publish(powerUpType);
    _analytics.PowerUpUsage(NameOf(powerUpType), _number, _config.LevelId());
}

void LevelModel::StartGame() {
    _gameStarted = true;
    _analytics.LevelStart(_number, _config.LevelId());
}

} // namespace Driftwood
