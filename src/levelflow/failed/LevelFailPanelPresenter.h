/*
 * Opens the level-failed panel for a given reason and carries out a retry, which costs a payment.
 * The collaborators are held by reference, so each must outlive the presenter. The retry flag at
 * the end is the one piece of state that the class adds itself.
 */
#pragma once

#include "foundation/panels/PanelPresenter.h"
#include "levelflow/failed/LevelFailPanelView.h"

namespace Driftwood {

class IEnergyModel;
class ILevelModel;
class ISceneManagementService;
class ITransactionProcessor;
enum class LevelFailReason;

class LevelFailPanelPresenter final : public PanelPresenter<LevelFailPanelView> {
public:
    LevelFailPanelPresenter(const ILevelModel& levelModel, ISceneManagementService& scenes,
                            IViewPool<LevelFailPanelView>& viewPool, const IEnergyModel& energy, IDisposer& disposer,
                            ITransactionProcessor& transactionProcessor);

    void Initialize() override;

private:
    void InitializeView() override;
    void OpenForReason(LevelFailReason reason);
    void TryAgain();

    // The level and the energy are const here: this class can read them but not change them
    // through these references.
    const ILevelModel& _levelModel;
    ISceneManagementService& _scenes;
    const IEnergyModel& _energy;
    ITransactionProcessor& _transactionProcessor;
    /// A second tap before the scene goes would pay for a second start.
    bool _retryPaid = false;
};

} // namespace Driftwood
