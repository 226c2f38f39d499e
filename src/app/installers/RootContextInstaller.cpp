#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "app/SceneManagementService.h"
#include "foundation/audio/AudioService.h"
#include "foundation/camera/BlurService.h"
#include "foundation/input/BackButtonService.h"
#include "foundation/input/RaycastBlockerService.h"
#include "foundation/logging/TransientLogger.h"
#include "foundation/panels/PanelManagementService.h"
#include "foundation/providers/FPSProvider.h"
#include "foundation/providers/NetworkConnectionProvider.h"
#include "foundation/providers/PlatformProvider.h"
#include "foundation/providers/RamUsageProvider.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "foundation/time/CountdownTimer.h"
#include "foundation/time/Dispatcher.h"
#include "foundation/time/PauseService.h"
#include "foundation/time/TimeProvider.h"
#include "platform/device/ads/LocalAdMediation.h"
#include "platform/device/store/LocalStore.h"

namespace Driftwood {

void RootContextInstaller::InstallBindings(Container& container) {
    Engine::Current().SetTargetFrameRate(60);
    BindAsSingle<GameCameraView>(container);
    BindInterfacesToInstance(container, EnvironmentProvider::Instance());
    BindInterfacesToInstance(container, PlatformProvider::Instance());
    BindInterfacesToInstance(container, PlayerPrefsManager::Instance());
    BindInterfacesAsSingleTo<TransientLogger>(container, Container::Lifetime::Transient);
    BindAsSingle<LocalStore>(container);
    BindAsSingle<LocalAdMediation>(container);

    BindInterfacesAsSingleTo<Dispatcher>(container);
    BindInterfacesAsSingleTo<NetworkConnectionProvider>(container);
    BindInterfacesAsSingleTo<SceneManagementService>(container);
    BindInterfacesAsSingleTo<TimeProvider>(container);
    BindInterfacesAsSingleTo<CountdownTimerFactory>(container);
    BindInterfacesAsSingleTo<AudioService>(container);
    BindInterfacesAsSingleTo<BackButtonService>(container);
    BindInterfacesAsSingleTo<PanelManagementService>(container);
    BindInterfacesAsSingleTo<BlurService>(container);
    BindInterfacesAsSingleTo<PauseService>(container);
    BindInterfacesAsSingleTo<RaycastBlockerService>(container);
    BindInterfacesAsSingleTo<RamUsageProvider>(container);
    BindInterfacesAsSingleTo<FPSProvider>(container);

    SavegameMigrations::InstallBindings(container);
    SavegameServiceInstaller::InstallBindings(container);
    ToasterMessageInstaller::InstallBindings(container);
    DialogsInstaller::InstallBindings(container);
}

} // namespace Driftwood
