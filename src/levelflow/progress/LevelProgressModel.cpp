/*
 * Takes a level from its info panel through payment to the result. ShowLevelInfo selects the
 * level, StartLevel pays for it, and LevelComplete writes a win to the persistence before it
 * publishes the level number. Lasting progress lives in the persistence, while the selection and
 * the flags for callers live in the model.
 */
#include "levelflow/progress/LevelProgressModel.h"

#include "economy/energy/IEnergyModel.h"
#include "economy/transactions/ITransactionProcessor.h"
#include "foundation/panels/IPanelManagementService.h"
#include "gameplay/level/ILevelsConfig.h"

namespace Driftwood {

class LevelInfoPanelView;

LevelProgressModel::LevelProgressModel(IPanelManagementService& panels, IProgressPersistence& persistence,
                                       const ILevelsConfig& levelsConfig, ITransactionProcessor& transactionProcessor,
                                       const IEnergyModel& energyModel)
    : _panels(panels),
      _persistence(persistence),
      _levelsConfig(levelsConfig),
      _transactionProcessor(transactionProcessor),
      _energyModel(energyModel),
      _selectedLevel(persistence.CurrentLevel()) {}

void LevelProgressModel::ShowLevelInfo(int level) {
    _canStartLevel = true;
    SelectLevel(level);
    _panels.Open<LevelInfoPanelView>();
}

TransactionData LevelProgressModel::StartLevel() {
    _gainedNewStars = false;
    _canStartLevel = false;
    TransactionData payment = _energyModel.GetLevelPaymentTransactionData();
    _transactionProcessor.Process(payment);
    return payment;
}

void LevelProgressModel::LevelComplete(const LevelCompleteDto& dto) {
    // Judged before anything is marked, or a first win would look like a replay.
    const bool replaying = HighestCompletedLevel() >= _selectedLevel.Value();
    if (!replaying) {
        // Marked outright, because the last level has no next one: with 50 levels, winning 50 sets
        // the current level to min(50, 51) = 50, and that alone marks no more than 49.
        _persistence.MarkLevelCompleted(dto.LevelNumber);
        _persistence.CurrentLevelRx().SetValue(std::min(_levelsConfig.LevelCount(), dto.LevelNumber + 1));
        SelectLevel(_persistence.CurrentLevel());
        _completedNewLevel = true;
    }

    // Looked up before the result is persisted, which would raise MaxStars first. A best of 1 and
    // a win with 3 give a gain from 1 to 3; a first win finds no record and reports no gain.
    const LevelProgress* best = _persistence.LevelProgress().Find(dto.LevelNumber);
    if (best && best->MaxStars < dto.Stars) {
        _starsGained = {best->MaxStars, dto.Stars, dto.LevelNumber};
        _gainedNewStars = true;
    }
    _persistence.PersistLevelProgress(dto);
    _onLevelComplete.Publish(dto.LevelNumber);
}

bool LevelProgressModel::AllLevelsCompleted() const {
    return HighestCompletedLevel() >= _levelsConfig.LevelCount();
}

} // namespace Driftwood
