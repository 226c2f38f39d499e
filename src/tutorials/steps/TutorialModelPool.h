/*
 * Keeps two maps over the same tutorials and an observable pointer to the active one. The
 * constructor fills the maps; Initialize subscribes to the starts and has to run before any of
 * them, because the streams replay nothing.
 */
#pragma once

#include "platform/di/Container.h"
#include "tutorials/steps/ITutorialModelPool.h"

namespace Driftwood {

class TutorialModelPool final : public Implements<ITutorialModelPool, IInitializable> {
public:
    TutorialModelPool(const All<ITutorialModel>& tutorials, IDisposer& disposer);

    void Initialize() override;

    const ReadOnlyProperty<ITutorialModel*>& ActiveTutorial() const override { return _activeTutorial; }
    const OrderedMap<TutorialId, ITutorialModel*>& TutorialsById() const override { return _tutorialsById; }
    const OrderedMap<TutorialId, ILevelTutorialModel*>& LevelTutorialsById() const override {
        return _levelTutorialsById;
    }
    void Clear() override { _activeTutorial.SetValue(nullptr); }

private:
    IDisposer& _disposer;
    ReactiveProperty<ITutorialModel*> _activeTutorial;
    // Neither map owns its tutorials, so they have to outlive the pool.
    OrderedMap<TutorialId, ITutorialModel*> _tutorialsById;
    OrderedMap<TutorialId, ILevelTutorialModel*> _levelTutorialsById;
};

} // namespace Driftwood
