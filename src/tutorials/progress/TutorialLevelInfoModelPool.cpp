/*
 * Marks level tutorials as done from the player's level progress. The constructor builds a model
 * for each level tutorial, and Initialize then compares these with the highest completed level
 * whenever that is reported.
 */
#include "tutorials/progress/TutorialLevelInfoModelPool.h"

#include "levelflow/progress/IProgressPersistence.h"
#include "tutorials/pages/ITutorialConfig.h"
#include "tutorials/progress/ITutorialPersistence.h"

namespace Driftwood {

TutorialLevelInfoModelPool::TutorialLevelInfoModelPool(const ITutorialConfig& config,
                                                       ITutorialLevelInfoModelFactory& factory,
                                                       ITutorialPersistence& tutorialPersistence,
                                                       IProgressPersistence& progressPersistence, IDisposer& disposer)
    : _tutorialPersistence(tutorialPersistence), _progressPersistence(progressPersistence), _disposer(disposer) {
    // Custom tutorials get no model, as they have no level to compare.
    for (const auto& [id, settings] : config.Tutorials())
        if (settings.Type == TutorialType::LevelTutorial) _models[id] = &factory.Create(settings);
}

void TutorialLevelInfoModelPool::Initialize() {
    _progressPersistence.HighestCompletedLevel().Subscribe(_disposer, [this](int highestCompletedLevel) {
        // With 12 as the highest level, tutorials of levels 5 and 12 are completed and that of
        // level 13 is not. Those already complete are skipped, so test mode writes nothing here.
        for (const auto& [id, info] : _models)
            if (!info->IsComplete() && highestCompletedLevel >= info->LevelNumber())
                _tutorialPersistence.CompleteTutorial(id);
    });
}

} // namespace Driftwood
