/*
 * Leads start-up from the splash to the first scene along one of two coroutine paths. Both set up
 * analytics, create the root container and only then load a scene, because the scene service is
 * resolved from that container. The normal path waits for the consent step before analytics and
 * ends in the main scene; the test path hides the consent view and goes to gameplay.
 */
#include "app/GameInitializer.h"

#include "app/Contexts.h"
#include "app/EarlyDeviceServices.h"
#include "app/installers/Installers.h"
#include "devtools/testmode/LevelEditorTestService.h"
#include "foundation/providers/IosAppTrackingTransparencyUtility.h"
#include "foundation/scenes/ISceneManagementService.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "services/analytics/LoadingTimeService.h"
#include "services/sdk/FirebaseService.h"

namespace Driftwood {

Task<> GameInitializer::Start() {
    return LevelEditorTestService::Instance().TestModeEnabled() ? LoadTestLevel() : LoadNormal();
}

Task<> GameInitializer::LoadNormal() {
    _splash->IdText().SetText(PlayerPrefsManager::Instance().UserId());
    // The loading clock stands still during the consent step, so that waiting there doesn't count
    // as loading.
    LoadingTimeService::Instance().Pause();
    co_await _splash->Consent().Initialize();
    LoadingTimeService::Instance().UnPause();
    co_await InitializeAnalytics();
    if (KIsDebugBuild) EarlyDeviceServices::Instance().DebugOptions.Start();
    IosAppTrackingTransparencyUtility::TryGetAuthorization(EarlyDeviceServices::Instance().TrackingConsent);
    CreateRootContext();
    co_await LoadInitialScene(SceneIndex::Main);
    // Reached only when the load has finished; if an earlier step throws, the loading time is
    // never closed.
    LoadingTimeService::Instance().SetLoaded();
}

Task<> GameInitializer::LoadTestLevel() {
    _splash->Consent().SetVisible(false);
    co_await InitializeAnalytics();
    CreateRootContext();
    co_await LoadInitialScene(SceneIndex::Gameplay);
}

Task<> GameInitializer::InitializeAnalytics() {
    EarlyDeviceServices& device = EarlyDeviceServices::Instance();
    return FirebaseService::Instance().Initialize(device.Analytics, device.CrashReporter);
}

void GameInitializer::CreateRootContext() {
    // The null parent puts this container at the top. The handle is kept here too, for
    // LoadInitialScene.
    Contexts::Instance().Root = _rootContext = Transform().Add<ContainerContext>(nullptr);
    Container& container = _rootContext->GetContainer();
    _configuration.InstallBindings(container);
    RootContextInstaller::InstallBindings(container);
    RootPrefabInstaller::InstallBindings(container);
    container.Run();
}

Task<> GameInitializer::LoadInitialScene(int sceneIndex) {
    auto& scenes = _rootContext->GetContainer().Resolve<ISceneManagementService>();
    // The task is passed on, not awaited, so the caller's co_await covers the whole load.
    return scenes.LoadInitialScene(sceneIndex, _splash->Transform());
}

} // namespace Driftwood
