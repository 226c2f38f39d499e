/*
 * Declares the pool that holds the level tutorials' models and keeps their completion in line with
 * level progress.
 */
#pragma once

#include "platform/di/Implements.h"
#include "tutorials/progress/ITutorialLevelInfoModelPool.h"

namespace Driftwood {

class IDisposer;
class IProgressPersistence;
class ITutorialConfig;
class ITutorialPersistence;

class TutorialLevelInfoModelPool final : public Implements<ITutorialLevelInfoModelPool, IInitializable> {
public:
    TutorialLevelInfoModelPool(const ITutorialConfig& config, ITutorialLevelInfoModelFactory& factory,
                               ITutorialPersistence& tutorialPersistence, IProgressPersistence& progressPersistence,
                               IDisposer& disposer);

    // Begins to follow progress. The models exist since construction, so Models can be read before
    // this.
    void Initialize() override;

    const OrderedMap<TutorialId, ITutorialLevelInfoModel*>& Models() const override { return _models; }

private:
    ITutorialPersistence& _tutorialPersistence;
    IProgressPersistence& _progressPersistence;
    IDisposer& _disposer;
    // Filled once in the constructor. The models come from the factory and are not deleted here.
    OrderedMap<TutorialId, ITutorialLevelInfoModel*> _models;
};

} // namespace Driftwood
