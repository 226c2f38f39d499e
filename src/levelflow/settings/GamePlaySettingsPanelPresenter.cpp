/*
 * Adds the pause and the way out of a level to the common settings panel. Open and CloseAsync wrap
 * the base versions with pausing and unpausing, and InitializeView adds to what the base has set
 * up. Quit reports the level to analytics and then switches to the main scene.
 */
#include "levelflow/settings/GamePlaySettingsPanelPresenter.h"

#include "foundation/scenes/ISceneManagementService.h"
#include "foundation/time/IPauseService.h"
#include "gameplay/level/ILevelConfig.h"
#include "gameplay/level/ILevelModel.h"
#include "levelflow/text/Formatter.h"
#include "services/analytics/IAnalyticsService.h"

namespace Driftwood {

GamePlaySettingsPanelPresenter::GamePlaySettingsPanelPresenter(
    IViewPool<SettingsPanelView>& viewPool, IAudioService& audio, const IAppConfig& appConfig,
    const IPlayerPrefsManager& playerPrefs, IVibrationService& vibration, const IEnvironmentProvider& environment,
    IDisposer& disposer, const ILevelModel& levelModel, ISceneManagementService& scenes, IPauseService& pause,
    IAnalyticsService& analytics)
    : SettingsPanelPresenter(viewPool, audio, appConfig, playerPrefs, vibration, environment, disposer),
      _levelModel(levelModel),
      _scenes(scenes),
      _pause(pause),
      _analytics(analytics) {}

void GamePlaySettingsPanelPresenter::Open() {
    SettingsPanelPresenter::Open();
    _pause.Pause();
}

Task<> GamePlaySettingsPanelPresenter::CloseAsync() {
    // Waits until the closing is over, so the level does not run on beneath a panel that is still
    // leaving.
    co_await SettingsPanelPresenter::CloseAsync();
    // A close that was asked for during the opening is ignored, and the panel is still up.
    if (!IsShown()) _pause.Unpause();
}

void GamePlaySettingsPanelPresenter::InitializeView() {
    // The base has to go first: it hides the quit button, which is shown again below.
    SettingsPanelPresenter::InitializeView();
    // Picks the taller paper, which has room for the quit button under the links.
    View().SetSize(false);
    View().SetHeader(Formatter::LevelX(_levelModel.Number()));
    View().QuitButton().SetVisible(true);
    View().QuitButton().OnButtonClicked().Subscribe(_disposer, [this] { Quit(); });
}

void GamePlaySettingsPanelPresenter::Quit() {
    // Reported before the switch, while the level that the number and id are read from is still
    // the running one.
    _analytics.LevelQuit(_levelModel.Number(), _levelModel.Config().LevelId());
    _scenes.SwitchToMainScene();
}

} // namespace Driftwood
