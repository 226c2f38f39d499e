/*
 * Offers scene changes in two forms. The switches and the reload start a coroutine and don't wait
 * for it, so their callers learn of the end through OnSceneInitialized, whereas LoadInitialScene
 * hands its task to the caller.
 */
#pragma once

#include "app/SavegameContextView.h"
#include "foundation/camera/IBlurService.h"
#include "foundation/dialogs/IDialogsService.h"
#include "foundation/input/IRaycastBlockerService.h"
#include "foundation/savegame/ISavegameService.h"
#include "foundation/scenes/ISceneManagementService.h"
#include "foundation/time/IPauseService.h"

namespace Driftwood {

class LoadingScreenView;

/// Owns the savegame container and every change of scene.
class SceneManagementService final : public Implements<ISceneManagementService>, public TaskOwner {
public:
    SceneManagementService(Container& container, ISavegameService& savegameService, IBlurService& blurService,
                           IPauseService& pauseService, IRaycastBlockerService& raycastBlockerService,
                           IDialogsService& dialogsService);

    // Gameplay goes with Blur and the main scene with Darken, the same pairs that LoadInitialScene
    // picks from the scene index.
    void SwitchToGameplayScene() override { SwitchScenes(SceneIndex::Gameplay, BlurServiceMode::Blur).Forget(); }
    void SwitchToMainScene() override { SwitchScenes(SceneIndex::Main, BlurServiceMode::Darken).Forget(); }
    const Stream<>& OnSceneInitialized() const override { return _onSceneInitialized; }
    Task<> LoadInitialScene(int sceneIndexToLoad, Node& rootCanvasGroup) override;
    void ReloadSavegameScene() override { ReloadSavegameSceneAsync().Forget(); }

private:
    Task<> SwitchScenes(int toSceneIndex, BlurServiceMode blurServiceMode);
    Task<> ReloadSavegameSceneAsync();
    SavegameContextView& CreateSavegameContext();
    LoadingScreenView& CreateLoadingScreen();

    // The container and the services are held by reference and have to outlive this object.
    Container& _container;
    ISavegameService& _savegameService;
    IBlurService& _blurService;
    IPauseService& _pauseService;
    IRaycastBlockerService& _raycastBlockerService;
    IDialogsService& _dialogsService;
    Subject<> _onSceneInitialized;
    // True while a load, switch or reload is under way. Requests that arrive meanwhile are
    // ignored.
    bool _loading = false;
    // Empty until LoadInitialScene creates the first context; a reload puts a new one in its
    // place.
    Handle<SavegameContextView> _currentSavegameContext;
};

} // namespace Driftwood
