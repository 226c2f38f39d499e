/*
 * Takes the services of the common settings panel and passes them to the base, and keeps four more
 * for the level itself. The pause hangs on Open and CloseAsync, so a further override of the
 * opening or closing must still call through to them.
 */
#pragma once

#include "levelflow/settings/SettingsPanelPresenter.h"

namespace Driftwood {

class IAnalyticsService;
class ILevelModel;
class IPauseService;
class ISceneManagementService;

/// Pauses the level while it is open, and offers to give it up.
class GamePlaySettingsPanelPresenter final : public SettingsPanelPresenter {
public:
    GamePlaySettingsPanelPresenter(IViewPool<SettingsPanelView>& viewPool, IAudioService& audio,
                                   const IAppConfig& appConfig, const IPlayerPrefsManager& playerPrefs,
                                   IVibrationService& vibration, const IEnvironmentProvider& environment,
                                   IDisposer& disposer, const ILevelModel& levelModel, ISceneManagementService& scenes,
                                   IPauseService& pause, IAnalyticsService& analytics);

    void Open() override;
    Task<> CloseAsync() override;

private:
    void InitializeView() override;
    void Quit();

    // Read for the header when the view is set up, and again for the number and the config's level
    // id on quitting.
    const ILevelModel& _levelModel;
    ISceneManagementService& _scenes;
    IPauseService& _pause;
    IAnalyticsService& _analytics;
};

} // namespace Driftwood
