/*
 * Shows why a level was lost and offers another try for energy. A failure reported by the level
 * fills in the texts and opens the panel; the restart button then either pays and reloads the
 * gameplay scene, or opens the energy shop when there is nothing to pay with. Closing the panel
 * leads to the main scene. Initialize must run before the level can fail, or the event goes
 * unheard.
 */
#include "levelflow/failed/LevelFailPanelPresenter.h"

#include "economy/energy/IEnergyModel.h"
#include "economy/transactions/ITransactionProcessor.h"
#include "foundation/localization/ScriptLocalization.h"
#include "foundation/scenes/ISceneManagementService.h"
#include "gameplay/level/ILevelModel.h"
#include "levelflow/text/Formatter.h"
#include "platform/core/Errors.h"

namespace Driftwood {

class ShopEnergyPanelView;

namespace {

// Localization keys, not the texts themselves; OpenForReason looks them up.
struct FailTerms {
    std::string_view Header;
    std::string_view Body;
};

FailTerms TermsFor(LevelFailReason reason) {
    using namespace ScriptTerms;
    switch (reason) {
    case LevelFailReason::MatchBarFull: return {level_failed_full_matchbar_title, level_failed_full_matchbar_body};
    case LevelFailReason::IceTilesLeft: return {level_failed_ice_tiles_left_title, level_failed_ice_tiles_left_body};
    case LevelFailReason::NoMoreMoves: return {level_failed_no_more_moves_title, level_failed_full_matchbar_body};
    case LevelFailReason::BombExploded: return {level_failed_bomb_exploded_title, level_failed_bomb_exploded_body};
    }
    // Reached only by a value without a case above, so a new reason needs its texts here first.
    throw ArgumentOutOfRange("reason", reason);
}

} // namespace

LevelFailPanelPresenter::LevelFailPanelPresenter(const ILevelModel& levelModel, ISceneManagementService& scenes,
                                                 IViewPool<LevelFailPanelView>& viewPool, const IEnergyModel& energy,
                                                 IDisposer& disposer, ITransactionProcessor& transactionProcessor)
    : PanelPresenter(viewPool, disposer),
      _levelModel(levelModel),
      _scenes(scenes),
      _energy(energy),
      _transactionProcessor(transactionProcessor) {}

void LevelFailPanelPresenter::Initialize() {
    _levelModel.OnLevelFail().Subscribe(_disposer, [this](LevelFailReason reason) { OpenForReason(reason); });
}

void LevelFailPanelPresenter::InitializeView() {
    View().RestartButton().OnButtonClicked().Subscribe(_disposer, [this] { TryAgain(); });
    // Follows the amount while the panel exists, so lives gained in the shop show up here without
    // reopening it.
    _energy.CurrentAmount().Subscribe(_disposer, [this](int lives) { View().SetLivesAmount(std::to_string(lives)); });
    View().CloseButton().OnButtonClicked().Subscribe(_disposer, [this] { _scenes.SwitchToMainScene(); });
}

void LevelFailPanelPresenter::OpenForReason(LevelFailReason reason) {
    const FailTerms terms = TermsFor(reason);
    View().SetHeader(Localize(terms.Header));
    // With no energy left, the header still names the reason, but the body speaks of missing lives
    // instead. This is decided once, on opening, and isn't updated if energy arrives later.
    View().SetBody(Localize(_energy.HasEnergy() ? terms.Body : ScriptTerms::level_failed_no_lives_body));
    View().RestartButton().SetText(Formatter::TryAgainPrice(_energy.LevelEnergyCost().Amount));
    // Opened last, so the panel never appears with the texts of an earlier failure.
    Open();
}

void LevelFailPanelPresenter::TryAgain() {
    // A second tap while the scene is still switching must not charge the player again.
    if (_retryPaid) return;
    // Energy is checked anew on each tap. Nothing is charged and _retryPaid stays false, so the
    // player can return from the shop and try again.
    if (!_energy.HasEnergy()) return Panels().OpenAndReturn<ShopEnergyPanelView>();
    _transactionProcessor.Process(TransactionData::LevelStart(_energy.LevelStartCost()));
    // Set only after Process returns: if it throws, the button still works.
    _retryPaid = true;
    _scenes.SwitchToGameplayScene();
}

} // namespace Driftwood
