/*
 * Fills the settings panel and connects it to the services. The switches show what the audio and
 * vibration services hold and write changes back to them. The links go to SupportLinks, and the
 * subscriptions all belong to the panel's disposer. Derived presenters call InitializeView first
 * and then adjust the view.
 */
#include "levelflow/settings/SettingsPanelPresenter.h"

#include "foundation/audio/IAudioService.h"
#include "foundation/providers/IPlatformProvider.h"
#include "levelflow/settings/SupportLinks.h"
#include "services/haptics/IVibrationService.h"

namespace Driftwood {

class DebugSavegamePanelView;

SettingsPanelPresenter::SettingsPanelPresenter(IViewPool<SettingsPanelView>& viewPool, IAudioService& audio,
                                               const IAppConfig& appConfig, const IPlayerPrefsManager& playerPrefs,
                                               IVibrationService& vibration, const IEnvironmentProvider& environment,
                                               IDisposer& disposer)
    : Implements(viewPool, disposer),
      _audio(audio),
      _appConfig(appConfig),
      _playerPrefs(playerPrefs),
      _vibration(vibration),
      _environment(environment) {}

void SettingsPanelPresenter::InitializeView() {
    SettingsPanelView& view = View();
    BindSwitch(view.MusicToggle(), _audio.MusicEnabled(), [this](bool on) { _audio.SetMusicEnabled(on); });
    BindSwitch(view.SoundsToggle(), _audio.SfxEnabled(), [this](bool on) { _audio.SetSfxEnabled(on); });
    BindSwitch(view.VibrationToggle(), _vibration.VibrationEnabled(),
               [this](bool on) { _vibration.SetVibrationEnabled(on); });

    // Hidden unless a derived presenter shows it, since there is a level to quit only during play.
    view.QuitButton().SetVisible(false);
    view.CloseButton().OnButtonClicked().Subscribe(_disposer, [this] { Close(); });
    view.RateUsButton().OnButtonClicked().Subscribe(_disposer, [this] { SupportLinks::OpenStorePage(_appConfig); });
    view.SupportButton().OnButtonClicked().Subscribe(
        _disposer, [this] { SupportLinks::SendSupportMail(_appConfig, _playerPrefs); });

    // Visibility alone keeps the button to debug builds; the click is connected in either case.
    view.DebugSavegameButton().SetVisible(_environment.IsDebugBuild());
    view.DebugSavegameButton().OnButtonClicked().Subscribe(
        _disposer, [this] { Panels().OpenAndReturn<DebugSavegamePanelView>(); });
}

void SettingsPanelPresenter::BindSwitch(Toggle& toggle, bool stored, std::function<void(bool)> store) {
    // Set before the subscription, so that showing the stored value is not taken for a change by
    // the player. A sound that is stored as off turns the switch off without a call to store.
    toggle.SetIsOn(stored);
    toggle.IsOn().Changes().Subscribe(_disposer, std::move(store));
}

} // namespace Driftwood
