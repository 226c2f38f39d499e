/*
 * Runs the tutorial about a full match bar as a short series of pages. StartTutorial locks the
 * game and publishes the first step, and AdvanceStep publishes the following ones. The finalizing
 * call rewards the player, records completion and reloads the gameplay scene.
 */
#include "tutorials/scripts/OverfillMatchBarTutorialModel.h"

#include "economy/energy/IEnergyModel.h"
#include "foundation/scenes/ISceneManagementService.h"
#include "gameplay/hud/IGameplayHudModel.h"
#include "gameplay/powerups/IPowerUpsControlModel.h"
#include "tutorials/progress/ITutorialPersistence.h"
#include "tutorials/steps/ITutorialStateModel.h"
#include "tutorials/tiles/ITileOverrideModel.h"

namespace Driftwood {
namespace {

constexpr int KGiftedLives = 10;

} // namespace

OverfillMatchBarTutorialModel::OverfillMatchBarTutorialModel(ITutorialStateModel& tutorialStateModel,
                                                             ITutorialPersistence& tutorialPersistence,
                                                             ISceneManagementService& sceneManagementService,
                                                             IEnergyModel& energyModel, IPowerUpsControlModel& powerUps,
                                                             IGameplayHudModel& gameplayHudModel,
                                                             ITileOverrideModel& tiles)
    : _tutorialStateModel(tutorialStateModel),
      _tutorialPersistence(tutorialPersistence),
      _sceneManagementService(sceneManagementService),
      _energyModel(energyModel),
      _powerUps(powerUps),
      _gameplayHudModel(gameplayHudModel),
      _tiles(tiles) {}

void OverfillMatchBarTutorialModel::StartTutorial() {
    // Everything is locked before anything is published, so subscribers find the game already at
    // rest.
    _gameplayHudModel.SetAllHudUnderTutorial();
    _powerUps.DisableAll();
    _tutorialStateModel.SetOverriding();
    _tiles.DisableAll();
    _tutorialStateSubject.Publish(TutorialStateType::Started);
    _tutorialStepSubject.Publish(_step);
}

void OverfillMatchBarTutorialModel::AdvanceStep(bool finalize) {
    // Incremented before publishing, so CurrentStep already agrees with the step that subscribers
    // receive: from 1, they get 2.
    if (!finalize) return _tutorialStepSubject.Publish(++_step);

    // The gift and the flag come before the scene switch, so the restarted level finds both. No
    // further step or state is published.
    _energyModel.AddEnergy(KGiftedLives);
    _tutorialPersistence.SetMatchBarTutorialComplete(true);
    // Undoes the DisableAll of StartTutorial.
    _powerUps.EnableAll();
    _sceneManagementService.SwitchToGameplayScene();
}

} // namespace Driftwood
