#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/scene/Node.h"
#include "platform/tasks/Task.h"

namespace Driftwood {

/// Scenes by build index. A scene is a node under the stage's root, filled by the function defined for it.
///
/// Loads and unloads happen in the next frame, outside everybody's callbacks, in the order they were asked for.
class SceneManager {
public:
    enum class LoadMode {
        /// Unloads all other scenes first, and becomes the active one.
        Single,
        Additive,
    };

    explicit SceneManager(Stage& stage) : _stage(stage) {}

    void Define(int index, std::function<void(Node& root)> build) { _builders[index] = std::move(build); }
    /// Loads within the call, for the very first scene.
    void LoadNow(int index, LoadMode mode);
    Task<> Load(int index, LoadMode mode);
    Task<> Unload(int index);
    void UnloadAll();

    /// -1 when nothing is loaded. When the active scene is unloaded, the oldest other one takes its place.
    int ActiveScene() const { return _active; }
    void SetActiveScene(int index) { _active = index; }
    /// Null unless the scene is loaded.
    Node* RootOf(int index) const { return _loaded.ValueOr(index, nullptr); }

private:
    void UnloadNow(int index);

    Stage& _stage;
    OrderedMap<int, std::function<void(Node&)>> _builders;
    OrderedMap<int, Node*> _loaded;
    int _active = -1;
};

} // namespace Driftwood
