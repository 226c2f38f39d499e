/*
 * Offers the rest of the game a single question, whether this service has finished starting the
 * social SDK.
 */
#pragma once

#include "foundation/logging/ILogger.h"
#include "foundation/settings/IPlayerPrefsManager.h"
#include "platform/device/social/ISocialSdk.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class IFacebookService {
public:
    virtual ~IFacebookService() = default;

    virtual bool IsInitialized() const = 0;
};

/// Starts the social network's service, and tells it whether the player has consented to tracking.
class FacebookService final : public Implements<IFacebookService, IInitializable>, public TaskOwner {
public:
    FacebookService(ISocialSdk& sdk, const IPlayerPrefsManager& playerPrefsManager, ILogger& logger)
        : _sdk(sdk), _playerPrefsManager(playerPrefsManager), _logger(logger) {}

    // Returns without waiting for the SDK, so IsInitialized() may still be false right afterwards.
    void Initialize() override;

    bool IsInitialized() const override { return _isInitialized; }

private:
    Task<> StartSdk();

    ISocialSdk& _sdk;
    const IPlayerPrefsManager& _playerPrefsManager;
    ILogger& _logger;
    // Set as the last step of StartSdk(), so true means that the player's consent has been passed
    // on too. A failed start leaves it false.
    bool _isInitialized = false;
};

} // namespace Driftwood
