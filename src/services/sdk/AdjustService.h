#pragma once

#include "foundation/providers/IPlatformProvider.h"
#include "foundation/settings/IPlayerPrefsManager.h"
#include "platform/di/Implements.h"
#include "services/sdk/AdjustView.h"
#include "services/sdk/IAdjustService.h"

namespace Driftwood {

/// Starts the attribution service, except in the editor, and keeps the stored advertising id up to date.
class AdjustService final : public Implements<IAdjustService, IInitializable>, public TaskOwner {
public:
    AdjustService(IAttributionSdk& sdk, const AdjustView& adjustView, const IEnvironmentProvider& environmentProvider,
                  const IPlatformProvider& platformProvider, IPlayerPrefsManager& playerPrefsManager);

    void Initialize() override;

    std::string AdjustId() const override { return _sdk.InstallId(); }

private:
    Task<> StoreAdvertisingId();

    IAttributionSdk& _sdk;
    const AdjustView& _adjustView;
    const IEnvironmentProvider& _environmentProvider;
    const IPlatformProvider& _platformProvider;
    IPlayerPrefsManager& _playerPrefsManager;
};

} // namespace Driftwood
