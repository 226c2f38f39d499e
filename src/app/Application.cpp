/*
 * Sets the game up on the current engine: it defines how each scene is built, then loads the root
 * scene, whose GameInitializer carries on from there. The root scene shows the splash, while the
 * others go through BuildScene, which applies a list of installers to a new container.
 */
#include "app/Application.h"

#include "app/Contexts.h"
#include "app/GameInitializer.h"
#include "app/installers/Installers.h"
#include "foundation/logging/Logger.h"
#include "foundation/scenes/ISceneManagementService.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Stage.h"

namespace Driftwood {
namespace {

/// A scene is a container under the savegame's; its views are among its bindings.
template <class... TInstallers>
void BuildScene(Node& root) {
    // The savegame's container must exist by the time a scene is built. It is looked up on each
    // build, so a scene gets the current one.
    Container& container = root.Add<ContainerContext>(&*Contexts::Instance().Savegame).GetContainer();
    (TInstallers::InstallBindings(container), ...);
    // This must follow all the installers: eager bindings are built now and may need what a later
    // installer has bound.
    container.Run();
}

} // namespace

const std::map<std::string, RuntimePlatform>& LaunchOptions::PlatformsByName() {
    static const std::map<std::string, RuntimePlatform> platforms{{"desktop", RuntimePlatform::Desktop},
                                                                  {"android", RuntimePlatform::Android},
                                                                  {"ios", RuntimePlatform::IPhonePlayer},
                                                                  {"editor", RuntimePlatform::Editor}};
    return platforms;
}

void StartApplication(const LaunchOptions& options) {
    // This stays first, so that a bad configuration asset throws before PlayerPrefsManager is
    // used.
    const ConfigInstaller configuration;
    Engine& engine = Engine::Current();
    engine.SetErrorHandler([](const std::exception& error) { Logger::Instance().Exception(error); });
    if (options.TestLevel) PlayerPrefsManager::Instance().SetTestLevelJsonString(*options.TestLevel);
    // The stored setting can't tell an empty level from none.
    if (options.TestLevel == "") Logger::Instance().Error("The test level is empty");

    SceneManager& scenes = engine.Scenes();
    // The configuration is captured by value because the builder is kept after this function
    // returns. GameInitializer sits under the world's root, not the scene's node, so it doesn't go
    // with the splash.
    scenes.Define(SceneIndex::Root, [configuration](Node& root) {
        auto& splash = root.Add<SplashView>(configuration.Get<AppConfig>());
        Node& home = Engine::Current().World().Root().AddChild("RootContext");
        home.Add<GameInitializer>(configuration, splash).Start().Forget();
    });
    scenes.Define(SceneIndex::Loading, BuildScene<LoadingScreenContext>);
    scenes.Define(SceneIndex::Main, BuildScene<MainScreenContextInstaller, MainScreenPrefabInstaller>);
    scenes.Define(SceneIndex::Gameplay, BuildScene<GameplayContextInstaller, GameplayPrefabInstaller>);
    // This comes last, since start-up goes on from the root scene to the scenes defined above.
    scenes.LoadNow(SceneIndex::Root, SceneManager::LoadMode::Single);
}

} // namespace Driftwood
