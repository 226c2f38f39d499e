#pragma once

#include "levelflow/progress/LevelCompleteDto.h"
#include "platform/reactive/Property.h"

namespace Driftwood {

struct TransactionData;

/// A replay that beat the level's best stars.
struct StarGain {
    int PreviousStars = 0;
    int NewStars = 0;
    int LevelNumber = 0;

    bool operator==(const StarGain&) const = default;
};

/// The way through a level: choosing it, paying for it, booking its win, and telling the map about that afterwards.
class ILevelProgressModel {
public:
    virtual ~ILevelProgressModel() = default;

    /// Selects the level, which must be in the catalogue, and opens its info panel.
    virtual void ShowLevelInfo(int level) = 0;
    virtual void ShowLatestLevel() = 0;
    /// From the opening of the info panel to the start that is paid there.
    virtual bool CanStartLevel() const = 0;
    /// Pays for one start and returns what was paid. The caller checks that there are lives enough.
    virtual TransactionData StartLevel() = 0;
    /// A first win moves the current and the selected level on; a replay moves neither.
    virtual void LevelComplete(const LevelCompleteDto& dto) = 0;
    /// The number of each won level, once it is booked.
    virtual const Stream<int>& OnLevelComplete() const = 0;

    /// The level that the info panel shows and the next gameplay scene loads.
    virtual const ReadOnlyProperty<int>& SelectedLevel() const = 0;
    /// The selected level's best results; 0 if it has never been won.
    virtual float TimeToComplete() const = 0;
    virtual double Score() const = 0;
    virtual int Stars() const = 0;

    /// The level that the map offers next. It stays on the last one when all are won.
    virtual const ReadOnlyProperty<int>& CurrentLevel() const = 0;
    virtual int HighestCompletedLevel() const = 0;
    virtual bool AllLevelsCompleted() const = 0;

    /// What the last win leaves for the map to show, which then clears it. None of this is saved.
    virtual bool CompletedNewLevel() const = 0;
    virtual void SetCompletedNewLevel(bool completed) = 0;
    /// Only a replay sets this.
    virtual bool GainedNewStars() const = 0;
    virtual void SetGainedNewStars(bool gained) = 0;
    virtual StarGain StarsGained() const = 0;
    virtual void SetStarsGained(StarGain gain) = 0;
};

class ICheatLevelProgressModel {
public:
    virtual ~ICheatLevelProgressModel() = default;

    /// Opens no panel.
    virtual void SelectLevel(int level) = 0;
};

} // namespace Driftwood
