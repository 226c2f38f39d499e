/*
 * Declares the one object that the parts of a running level share. Its number and configuration
 * are fixed when it is built, while the turns, the play time and the end and fail flags change
 * during play. Callers set those flags and announce a win or loss themselves; the model derives
 * neither from the other. Initialize must run for the play time to advance.
 */
#pragma once

#include "foundation/time/ITimeProvider.h"
#include "gameplay/level/ILevelEditorTestService.h"
#include "gameplay/level/ILevelModel.h"
#include "gameplay/level/ILevelsConfig.h"
#include "levelflow/progress/ILevelProgressModel.h"
#include "platform/di/Implements.h"
#include "services/analytics/IAnalyticsService.h"

namespace Driftwood {

class LevelModel final : public Implements<ILevelModel, IInitializable> {
public:
    LevelModel(const ILevelEditorTestService& testService, const ILevelsConfig& levels, ITimeProvider& time,
               IDisposer& disposer, const ILevelProgressModel& progress, IAnalyticsService& analytics);

    void Initialize() override;

    int Number() const override { return _number; }
    const ILevelConfig& Config() const override { return _config; }
    float PlayTimeInSeconds() const override { return _playTimeInSeconds; }
    bool LevelEnded() const override { return _levelEnded; }
    void SetLevelEnded(bool ended) override { _levelEnded = ended; }
    Subject<ITileModel*>& OnTileCleared() override { return _onTileCleared; }
    // Numbers count from 1, so the last of 20 levels has the number 20.
    bool IsLastLevel() const override { return _number == _levels.LevelCount(); }
    const ReadOnlyProperty<int>& TurnsTaken() const override { return _turnsTaken; }
    std::optional<LevelFailReason> LevelFailFlag() const override { return _levelFailFlag; }
    // An empty value withdraws the flag.
    void SetLevelFailFlag(std::optional<LevelFailReason> reason) override { _levelFailFlag = reason; }
    bool GameStarted() const override { return _gameStarted; }
    const Stream<PowerUpType>& OnPowerUpUsed() const override { return _onPowerUpUsed; }
    const Stream<LevelFailReason>& OnLevelFail() const override { return _onLevelFail; }
    const Stream<LevelCompleteDto>& OnLevelWin() const override { return _onLevelWin; }

    void IncrementTurnsTaken() override;
    void NotifyPowerUpUsage(PowerUpType powerUpType) override;
    void NotifyLevelWin(const LevelCompleteDto& levelCompleteDto) override { _onLevelWin.Publish(levelCompleteDto); }
    void NotifyLevelLose(LevelFailReason reason) override { _onLevelFail.Publish(reason); }

private:
    // Both callers test _gameStarted first, so the start is reported once for each model.
    void StartGame();

    const ILevelsConfig& _levels;
    ITimeProvider& _time;
    IDisposer& _disposer;
    IAnalyticsService& _analytics;
    // Must stay declared before _config, whose initialiser uses it to look the level up.
    int _number;
    // Refers to an object owned elsewhere, which must outlive this model.
    const ILevelConfig& _config;
    ReactiveProperty<int> _turnsTaken;
    float _playTimeInSeconds = 0;
    // Stops the play time but not the other notifications: turns and power-ups are still counted
    // and published after it is set.
    bool _levelEnded = false;
    bool _gameStarted = false;
    std::optional<LevelFailReason> _levelFailFlag;
    Subject<ITileModel*> _onTileCleared;
    Subject<PowerUpType> _onPowerUpUsed;
    Subject<LevelFailReason> _onLevelFail;
    Subject<LevelCompleteDto> _onLevelWin;
};

} // namespace Driftwood
