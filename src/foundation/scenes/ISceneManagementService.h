#pragma once

#include "platform/reactive/Stream.h"
#include "platform/tasks/Task.h"

namespace Driftwood {

class Node;

namespace SceneIndex {
inline constexpr int Root = 0;
inline constexpr int Loading = 1;
inline constexpr int Main = 2;
inline constexpr int Gameplay = 3;
} // namespace SceneIndex

/// Changes scenes. A switch blocks input and saves on its way; one that is asked for during another is dropped.
class ISceneManagementService {
public:
    virtual ~ISceneManagementService() = default;

    virtual void SwitchToGameplayScene() = 0;
    virtual void SwitchToMainScene() = 0;
    /// After the first load and after every switch, once the new scene is in full view.
    virtual const Stream<>& OnSceneInitialized() const = 0;
    /// Builds the savegame container, loads the scene under the splash, and fades that away.
    virtual Task<> LoadInitialScene(int sceneIndexToLoad, Node& rootCanvasGroup) = 0;
    /// Rebuilds the savegame container around the current savegame, and switches to the main scene.
    virtual void ReloadSavegameScene() = 0;
};

} // namespace Driftwood
