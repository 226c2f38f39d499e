/*
 * Loads a scene by running its builder on a new node under the stage's root, and unloads it by
 * destroying that node. Load and Unload post this work to the scheduler and return a task that
 * finishes with it.
 */
#include "platform/scene/SceneManager.h"

#include "platform/Engine.h"
#include "platform/scene/Stage.h"
#include "platform/tasks/Scheduler.h"

namespace Driftwood {
namespace {

Task<> InNextFrame(std::function<void()> work) {
    const auto state = std::make_shared<Task<>::State>();
    Engine::Current().Tasks().Post([state, work = std::move(work)] {
        // An exception is handed to the task's state instead of escaping into the scheduler.
        std::exception_ptr error;
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
        state->Finish(error);
    });
    return Task<>{state};
}

} // namespace

void SceneManager::LoadNow(int index, LoadMode mode) {
    // Comes before the check, so a loaded scene can be loaded again as Single, while Additive
    // throws.
    if (mode == LoadMode::Single) UnloadAll();
    if (_loaded.Contains(index)) throw std::logic_error("Scene " + std::to_string(index) + " is loaded already");
    Node& root = _stage.Root().AddChild("Scene " + std::to_string(index));
    // Entered before the builder runs, so that RootOf and ActiveScene already answer for the scene
    // inside it.
    _loaded[index] = &root;
    if (_active < 0) _active = index;
    _builders.At(index)(root);
}

Task<> SceneManager::Load(int index, LoadMode mode) {
    return InNextFrame([this, index, mode] { LoadNow(index, mode); });
}

Task<> SceneManager::Unload(int index) {
    return InNextFrame([this, index] { UnloadNow(index); });
}

void SceneManager::UnloadAll() {
    while (!_loaded.empty()) UnloadNow(std::prev(_loaded.end())->first);
}

void SceneManager::UnloadNow(int index) {
    Node* root = RootOf(index);
    if (!root) return;
    // The records are updated before the node goes, so clean-up code no longer finds the scene
    // here.
    _loaded.Remove(index);
    if (_active == index) _active = _loaded.empty() ? -1 : _loaded.begin()->first;
    root->Destroy();
}

} // namespace Driftwood
