#pragma once

#include "app/BindingExtensions.h"
#include "app/installers/ConfigInstaller.h"
#include "app/installers/Installers.h"
#include "foundation/logging/Logger.h"
#include "foundation/providers/PlatformProvider.h"
#include "foundation/savegame/ISavegameService.h"
#include "foundation/savegame/Migrations.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "foundation/time/TimeProvider.h"

namespace Driftwood {

/// Binds the savegame service and no more than it needs, and loads the files as a new start would.
inline ISavegameService& LoadSavegame(Container& container, const ConfigInstaller& configuration) {
    configuration.InstallBindings(container);
    BindInterfacesToInstance(container, PlatformProvider::Instance());
    BindInterfacesToInstance(container, PlayerPrefsManager::Instance());
    BindInterfacesAsSingleTo<TimeProvider>(container);
    container.BindInstance<ILogger>(Logger::Instance());
    SavegameMigrations::InstallBindings(container);
    SavegameServiceInstaller::InstallBindings(container);
    return container.Resolve<ISavegameService>();
}

} // namespace Driftwood
