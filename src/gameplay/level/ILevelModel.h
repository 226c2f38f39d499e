#pragma once

#include "gameplay/goals/LevelFailReason.h"
#include "gameplay/level/ILevelConfig.h"
#include "platform/reactive/Property.h"

namespace Driftwood {

class ITileModel;
enum class PowerUpType;
struct LevelCompleteDto;

/// The running level. It holds no rules: tiles and power-ups report into it, and the goal model announces through it.
class ILevelModel {
public:
    virtual ~ILevelModel() = default;

    /// The selected level's number, also while a test level is played in its place.
    virtual int Number() const = 0;
    virtual const ILevelConfig& Config() const = 0;
    /// Scaled time from the scene's first frame to the level's end.
    virtual float PlayTimeInSeconds() const = 0;
    virtual bool LevelEnded() const = 0;
    virtual void SetLevelEnded(bool ended) = 0;
    /// Each tile publishes itself here when it is disposed.
    virtual Subject<ITileModel*>& OnTileCleared() = 0;
    virtual bool IsLastLevel() const = 0;
    /// Taps that sent a tile to the bar. Power-ups are no turns.
    virtual const ReadOnlyProperty<int>& TurnsTaken() const = 0;
    /// A loss that is certain but not declared yet. While it is set, no tile can be tapped.
    virtual std::optional<LevelFailReason> LevelFailFlag() const = 0;
    virtual void SetLevelFailFlag(std::optional<LevelFailReason> reason) = 0;
    /// From the first turn or power-up on.
    virtual bool GameStarted() const = 0;
    virtual const Stream<PowerUpType>& OnPowerUpUsed() const = 0;
    virtual const Stream<LevelFailReason>& OnLevelFail() const = 0;
    virtual const Stream<LevelCompleteDto>& OnLevelWin() const = 0;

    virtual void IncrementTurnsTaken() = 0;
    virtual void NotifyPowerUpUsage(PowerUpType powerUpType) = 0;
    /// These two only publish.
    virtual void NotifyLevelWin(const LevelCompleteDto& levelCompleteDto) = 0;
    virtual void NotifyLevelLose(LevelFailReason reason) = 0;
};

} // namespace Driftwood
