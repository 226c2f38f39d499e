/*
 * Joins the mediation's start-up, its ready flag and its debugger in one object. Initialize must
 * be called once the settings and the user id can be read, since it passes both on at once. Others
 * wait on IsInitialized before they load ads.
 */
#pragma once

#include "economy/ads/IMediationService.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class IAdMediation;
class IFacebookAudienceNetworkService;
class IMediationConfig;
class IPlayerPrefsManager;

class MediationService final : public Implements<IMediationService, ICheatMediationService, IInitializable> {
public:
    MediationService(IAdMediation& mediation, const IMediationConfig& config, const IPlayerPrefsManager& playerPrefs,
                     IFacebookAudienceNetworkService& audienceNetwork, IDisposer& disposer)
        : _mediation(mediation),
          _config(config),
          _playerPrefs(playerPrefs),
          _audienceNetwork(audienceNetwork),
          _disposer(disposer) {}

    void Initialize() override;

    const ReadOnlyProperty<bool>& IsInitialized() const override { return _isInitialized; }
    void ShowMediationDebugger() override;

private:
    IAdMediation& _mediation;
    const IMediationConfig& _config;
    const IPlayerPrefsManager& _playerPrefs;
    IFacebookAudienceNetworkService& _audienceNetwork;
    IDisposer& _disposer;
    // Set to true when the mediation reports that it has started, and not set back afterwards.
    ReactiveProperty<bool> _isInitialized;
};

} // namespace Driftwood
