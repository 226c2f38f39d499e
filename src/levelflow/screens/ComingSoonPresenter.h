/*
 * Pairs the view with the two services that its links need. It does nothing with them itself but
 * passes them on to SupportLinks when a button is clicked, so both must live as long as the clicks
 * can come.
 */
#pragma once

#include "foundation/panels/PanelPresenter.h"
#include "levelflow/screens/ComingSoonView.h"

namespace Driftwood {

class IAppConfig;
class IPlayerPrefsManager;

/// What the player sees on the map after the last level.
class ComingSoonPresenter final : public PanelPresenter<ComingSoonView> {
public:
    ComingSoonPresenter(IViewPool<ComingSoonView>& viewPool, IDisposer& disposer, const IAppConfig& appConfig,
                        const IPlayerPrefsManager& playerPrefs)
        : PanelPresenter(viewPool, disposer), _appConfig(appConfig), _playerPrefs(playerPrefs) {}

private:
    void InitializeView() override;

    const IAppConfig& _appConfig;
    const IPlayerPrefsManager& _playerPrefs;
};

} // namespace Driftwood
