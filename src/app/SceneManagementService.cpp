/*
 * Moves the game between scenes in coroutines and builds the container that belongs to the current
 * savegame. The initial load, a switch and a savegame reload share the _loading flag, so a request
 * made while another runs is dropped, not queued. Each blocks input while it works. The initial
 * load has to come first, because it creates the savegame context that the others rely on.
 */
#include "app/SceneManagementService.h"

#include "app/Contexts.h"
#include "app/installers/Installers.h"
#include "levelflow/screens/LoadingScreenView.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Stage.h"
#include "platform/tasks/Waits.h"
#include "platform/tween/Tweens.h"

namespace Driftwood {
namespace {

using LoadMode = SceneManager::LoadMode;

SceneManager& Scenes() {
    return Engine::Current().Scenes();
}

} // namespace

SceneManagementService::SceneManagementService(Container& container, ISavegameService& savegameService,
                                               IBlurService& blurService, IPauseService& pauseService,
                                               IRaycastBlockerService& raycastBlockerService,
                                               IDialogsService& dialogsService)
    : _container(container),
      _savegameService(savegameService),
      _blurService(blurService),
      _pauseService(pauseService),
      _raycastBlockerService(raycastBlockerService),
      _dialogsService(dialogsService) {}

Task<> SceneManagementService::LoadInitialScene(int sceneIndexToLoad, Node& rootCanvasGroup) {
    // Sets the flag and tests its former value in one step: the first caller gets false and goes
    // on, a second gets true and returns without publishing anything.
    if (std::exchange(_loading, true)) co_return;
    {
        // The inner scope ends this block before _onSceneInitialized is published.
        const InputBlock block{_raycastBlockerService};
        _currentSavegameContext = CreateSavegameContext();
        co_await Scenes().Load(sceneIndexToLoad, LoadMode::Additive);
        _blurService.SetBlurMode(sceneIndexToLoad == SceneIndex::Gameplay ? BlurServiceMode::Blur
                                                                          : BlurServiceMode::Darken);
        co_await NextFrame();
        // The new scene is already loaded when the canvas fades to 0, and the root scene is
        // unloaded only after the fade.
        co_await Tweens::Fade(rootCanvasGroup, 0, 0.5f).SetUnscaled();
        co_await Scenes().Unload(SceneIndex::Root);
    }
    _loading = false;
    _onSceneInitialized.Publish();
}

Task<> SceneManagementService::SwitchScenes(int toSceneIndex, BlurServiceMode blurServiceMode) {
    if (std::exchange(_loading, true)) co_return;
    std::optional<InputBlock> block{std::in_place, _raycastBlockerService};
    _blurService.TurnBlurOff();
    Handle<LoadingScreenView> loadingScreen;
    // Restarting the active scene shows no splash: from Gameplay to Gameplay the handle stays
    // empty, while from Main to Gameplay the screen is shown before the old scene goes.
    if (Scenes().ActiveScene() != toSceneIndex) {
        loadingScreen = CreateLoadingScreen();
        co_await loadingScreen->Show({});
    }

    // The task is kept so that the save is made before this coroutine waits for the loading scene.
    const Task<> oldSceneGone = Scenes().Load(SceneIndex::Loading, LoadMode::Single);
    _savegameService.Save();
    co_await oldSceneGone;
    // Dialogues outlive scenes, but this one was about the old scene.
    _dialogsService.Abort();
    _blurService.SetBlurMode(blurServiceMode);
    // That drops this switch's own block too.
    _raycastBlockerService.ClearAll();
    // Input has to stay blocked for the rest of the switch, so a new block replaces the cleared
    // one.
    block.emplace(_raycastBlockerService);

    co_await Scenes().Load(toSceneIndex, LoadMode::Additive);
    Scenes().SetActiveScene(toSceneIndex);
    co_await Scenes().Unload(SceneIndex::Loading);
    if (loadingScreen) {
        co_await NextFrame();
        co_await loadingScreen->HideAndDestroy();
    }
    block.reset();
    // Cleared before the publish, so a subscriber can start the next switch at once. With the flag
    // still set its request would be dropped.
    _loading = false;
    _pauseService.Unpause();
    _onSceneInitialized.Publish();
}

Task<> SceneManagementService::ReloadSavegameSceneAsync() {
    if (std::exchange(_loading, true)) co_return;
    const InputBlock block{_raycastBlockerService};
    // From here until the new context is assigned, the handle refers to a context that is being
    // destroyed. The _loading flag keeps SwitchScenes from using it meanwhile.
    _currentSavegameContext->Transform().Destroy();
    co_await NextFrame();
    _currentSavegameContext = CreateSavegameContext();
    // SwitchToMainScene tests the same flag and would return at once if it were still set.
    _loading = false;
    SwitchToMainScene();
}

// Registers the new context in Contexts before its bindings are installed, and runs the container
// only when they are complete.
SavegameContextView& SceneManagementService::CreateSavegameContext() {
    auto& context = InstantiatePrefabForComponent<SavegameContextView>(_container, Engine::Current().World().Root());
    Contexts::Instance().Savegame = context;
    SavegameContextInstaller::InstallBindings(context.GetContainer());
    context.GetContainer().Run();
    return context;
}

// Needs an existing savegame context, whose container builds the screen. The world root is its
// parent, as it has to survive the change of scene until SwitchScenes hides and destroys it.
LoadingScreenView& SceneManagementService::CreateLoadingScreen() {
    auto& screen = InstantiatePrefabForComponent<LoadingScreenView>(
        _currentSavegameContext->GetContainer(), Engine::Current().World().Root(), Sprite{"backdrops/splash"});
    // Over the loading scene's own screen.
    screen.Transform().SetSortingOrder(screen.Transform().GetSorting()->Order + 1);
    return screen;
}

} // namespace Driftwood
