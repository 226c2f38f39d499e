/*
 * The common base of the settings panels on the map and in a level. It keeps its services private,
 * so derived presenters work through the view and the inherited members.
 */
#pragma once

#include "foundation/panels/PanelPresenter.h"
#include "levelflow/settings/ISettingsPanelPresenter.h"
#include "levelflow/settings/SettingsPanelView.h"

namespace Driftwood {

class IAppConfig;
class IAudioService;
class IEnvironmentProvider;
class IPlayerPrefsManager;
class IVibrationService;

/// The switches and links that the settings have in every scene.
class SettingsPanelPresenter : public Implements<PanelPresenter<SettingsPanelView>, ISettingsPanelPresenter> {
public:
    // The map's presenter inherits this constructor as it stands, and the level's one passes the
    // same arguments on.
    SettingsPanelPresenter(IViewPool<SettingsPanelView>& viewPool, IAudioService& audio, const IAppConfig& appConfig,
                           const IPlayerPrefsManager& playerPrefs, IVibrationService& vibration,
                           const IEnvironmentProvider& environment, IDisposer& disposer);

protected:
    void InitializeView() override;

private:
    // Shared by the three switches: `stored` is the state to begin with, and `store` receives the
    // changes after it.
    void BindSwitch(Toggle& toggle, bool stored, std::function<void(bool)> store);

    IAudioService& _audio;
    const IAppConfig& _appConfig;
    const IPlayerPrefsManager& _playerPrefs;
    IVibrationService& _vibration;
    const IEnvironmentProvider& _environment;
};

} // namespace Driftwood
