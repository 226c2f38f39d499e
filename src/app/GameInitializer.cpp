#include "app/GameInitializer.h"

#include "app/Contexts.h"
#include "app/installers/Installers.h"
#include "foundation/scenes/ISceneManagementService.h"
#include "foundation/settings/PlayerPrefsManager.h"

namespace Driftwood {

Task<> GameInitializer::Start() {
    return LoadNormal();
}

Task<> GameInitializer::LoadNormal() {
    _splash->IdText().SetText(PlayerPrefsManager::Instance().UserId());
    co_await _splash->Consent().Initialize();
    CreateRootContext();
    co_await LoadInitialScene(SceneIndex::Main);
}

void GameInitializer::CreateRootContext() {
    Contexts::Instance().Root = _rootContext = Transform().Add<ContainerContext>(nullptr);
    Container& container = _rootContext->GetContainer();
    _configuration.InstallBindings(container);
    RootContextInstaller::InstallBindings(container);
    RootPrefabInstaller::InstallBindings(container);
    container.Run();
}

Task<> GameInitializer::LoadInitialScene(int sceneIndex) {
    auto& scenes = _rootContext->GetContainer().Resolve<ISceneManagementService>();
    return scenes.LoadInitialScene(sceneIndex, _splash->Transform());
}

} // namespace Driftwood
