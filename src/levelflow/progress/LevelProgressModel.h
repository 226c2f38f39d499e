/*
 * Answers for the level that the player has picked, and announces wins. Best time, score and stars
 * are read from the persistence on demand, so they follow both the selection and new records. The
 * flags are kept here until a caller or the next start resets them. The services are held by
 * reference and must outlive the model.
 */
#pragma once

#include "levelflow/progress/ILevelProgressModel.h"
#include "levelflow/progress/IProgressPersistence.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class IEnergyModel;
class ILevelsConfig;
class IPanelManagementService;
class ITransactionProcessor;

class LevelProgressModel final : public Implements<ILevelProgressModel, ICheatLevelProgressModel> {
public:
    LevelProgressModel(IPanelManagementService& panels, IProgressPersistence& persistence,
                       const ILevelsConfig& levelsConfig, ITransactionProcessor& transactionProcessor,
                       const IEnergyModel& energyModel);

    void ShowLevelInfo(int level) override;
    void ShowLatestLevel() override { ShowLevelInfo(_persistence.CurrentLevel()); }
    bool CanStartLevel() const override { return _canStartLevel; }
    TransactionData StartLevel() override;
    void LevelComplete(const LevelCompleteDto& dto) override;
    const Stream<int>& OnLevelComplete() const override { return _onLevelComplete; }

    const ReadOnlyProperty<int>& SelectedLevel() const override { return _selectedLevel; }
    void SelectLevel(int level) override { _selectedLevel.SetValue(level); }
    float TimeToComplete() const override { return SelectedBest().BestTime; }
    double Score() const override { return SelectedBest().BestScore; }
    int Stars() const override { return SelectedBest().MaxStars; }

    const ReadOnlyProperty<int>& CurrentLevel() const override { return _persistence.CurrentLevelRx(); }
    int HighestCompletedLevel() const override { return _persistence.HighestCompletedLevel().Value(); }
    bool AllLevelsCompleted() const override;

    bool CompletedNewLevel() const override { return _completedNewLevel; }
    void SetCompletedNewLevel(bool completed) override { _completedNewLevel = completed; }
    bool GainedNewStars() const override { return _gainedNewStars; }
    void SetGainedNewStars(bool gained) override { _gainedNewStars = gained; }
    StarGain StarsGained() const override { return _starsGained; }
    void SetStarsGained(StarGain gain) override { _starsGained = gain; }

private:
    // A level without a record yields a default one, so the getters above need no check of their
    // own.
    LevelProgress SelectedBest() const { return _persistence.LevelProgress().ValueOr(_selectedLevel.Value(), {}); }

    IPanelManagementService& _panels;
    IProgressPersistence& _persistence;
    const ILevelsConfig& _levelsConfig;
    ITransactionProcessor& _transactionProcessor;
    const IEnergyModel& _energyModel;
    // Starts at the current level. A first win moves it on to the new current level, and a replay
    // leaves it where it is.
    ReactiveProperty<int> _selectedLevel;
    Subject<int> _onLevelComplete;
    // Goes with _gainedNewStars: LevelComplete fills both together, but StartLevel clears the flag
    // and leaves the old gain standing, so look at the flag first.
    StarGain _starsGained;
    // Unlike _gainedNewStars, this one survives StartLevel and stays up until SetCompletedNewLevel
    // lowers it.
    bool _completedNewLevel = false;
    bool _gainedNewStars = false;
    // Down from StartLevel until the next ShowLevelInfo. StartLevel does not look at it, so
    // callers ask CanStartLevel before they start and pay.
    bool _canStartLevel = true;
};

} // namespace Driftwood
