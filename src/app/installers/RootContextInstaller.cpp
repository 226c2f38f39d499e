/*
 * Sets up the bindings of the root container: device access, SDK wrappers, time, audio, input,
 * panels and ads. Three kinds of object meet here: instances that exist before the container and
 * are handed to it, classes bound as single, and one logger bound as transient. After its own
 * bindings it runs six further installers on the same container, among them those for savegame
 * migrations and the savegame service. The order of the bindings carries meaning, as the note on
 * the notification center shows, so keep it when adding lines.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "app/EarlyDeviceServices.h"
#include "app/SceneManagementService.h"
#include "devtools/testmode/LevelEditorTestService.h"
#include "economy/ads/AdService.h"
#include "economy/ads/MediationRewardedVideo.h"
#include "economy/ads/MediationService.h"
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
#include "gameplay/tiles/TileSettingsProvider.h"
#include "platform/device/ads/LocalAdMediation.h"
#include "platform/device/attribution/LocalAttribution.h"
#include "platform/device/messaging/LocalCloudMessaging.h"
#include "platform/device/notifications/LocalNotificationCenter.h"
#include "platform/device/review/LocalStoreReview.h"
#include "platform/device/social/LocalSocial.h"
#include "platform/device/store/LocalStore.h"
#include "platform/device/vibration/LocalVibrator.h"
#include "services/haptics/VibrationService.h"
#include "services/sdk/AdjustService.h"
#include "services/sdk/FacebookAudienceNetworkService.h"
#include "services/sdk/FacebookService.h"
#include "services/sdk/FirebaseCloudMessagingService.h"
#include "services/sdk/FirebaseService.h"

namespace Driftwood {

void RootContextInstaller::InstallBindings(Container& container) {
    // Takes effect at once, while the bindings are being installed, and does not wait for any
    // bound object to be created.
    Engine::Current().SetTargetFrameRate(60);
    BindAsSingle<GameCameraView>(container);
    // These five come from their own Instance() accessors, so the container shares an object that
    // other code can also reach without injection. Binding them as single classes instead could
    // leave two copies with separate state.
    BindInterfacesToInstance(container, EnvironmentProvider::Instance());
    BindInterfacesToInstance(container, PlatformProvider::Instance());
    BindInterfacesToInstance(container, PlayerPrefsManager::Instance());
    BindInterfacesToInstance(container, FirebaseService::Instance());
    BindInterfacesToInstance(container, LevelEditorTestService::Instance());
    // The one transient binding here: each request gets a logger of its own, where the bindings
    // around it share one object.
    BindInterfacesAsTransientTo<TransientLogger>(container);
    // The local device classes are bound by concrete type, so the services that wrap them ask for
    // exactly these classes.
    BindAsSingle<LocalStore>(container);
    BindAsSingle<LocalAdMediation>(container);
    BindAsSingle<LocalAttribution>(container);
    BindAsSingle<LocalCloudMessaging>(container);
    BindAsSingle<LocalSocial>(container);
    BindAsSingle<LocalStoreReview>(container);
    BindAsSingle<LocalVibrator>(container);
    // Before the dispatcher, so that what came due in the background is delivered before the game empties the tray.
    BindAsSingle<LocalNotificationCenter>(container);
    // These three are members of EarlyDeviceServices, which holds them outside the container.
    // Binding the existing objects means injected code uses the same analytics, crash reporter and
    // debug options as code that ran earlier.
    container.BindInstance(EarlyDeviceServices::Instance().Analytics);
    container.BindInstance(EarlyDeviceServices::Instance().CrashReporter);
    container.BindInstance(EarlyDeviceServices::Instance().DebugOptions);

    BindInterfacesAsSingleTo<Dispatcher>(container);
    BindInterfacesAsSingleTo<NetworkConnectionProvider>(container);
    BindInterfacesAsSingleTo<SceneManagementService>(container);
    BindInterfacesAsSingleTo<TimeProvider>(container);
    // A factory, so that each user can have a countdown of its own instead of sharing one timer.
    BindInterfacesAsSingleTo<CountdownTimerFactory>(container);
    BindInterfacesAsSingleTo<AudioService>(container);
    BindInterfacesAsSingleTo<AdjustService>(container);
    BindInterfacesAsSingleTo<FirebaseCloudMessagingService>(container);
    BindInterfacesAsSingleTo<BackButtonService>(container);
    BindInterfacesAsSingleTo<VibrationService>(container);
    BindInterfacesAsSingleTo<PanelManagementService>(container);
    BindInterfacesAsSingleTo<BlurService>(container);
    BindInterfacesAsSingleTo<PauseService>(container);
    BindInterfacesAsSingleTo<FacebookService>(container);
    BindInterfacesAsSingleTo<FacebookAudienceNetworkService>(container);
    BindInterfacesAsSingleTo<RaycastBlockerService>(container);
    BindInterfacesAsSingleTo<RamUsageProvider>(container);
    BindInterfacesAsSingleTo<FPSProvider>(container);
    BindInterfacesAsSingleTo<TileSettingsProvider>(container);
    BindInterfacesAsSingleTo<AdService>(container);
    BindInterfacesAsSingleTo<MediationService>(container);
    BindInterfacesAsSingleTo<MediationRewardedVideo>(container);

    // These installers add to this same container, so what they bind sits beside the services
    // above.
    InAppReviewInstaller::InstallBindings(container);
    SavegameMigrations::InstallBindings(container);
    SavegameServiceInstaller::InstallBindings(container);
    ToasterMessageInstaller::InstallBindings(container);
    DialogsInstaller::InstallBindings(container);
    DebugInstaller::InstallBindings(container);
}

} // namespace Driftwood
