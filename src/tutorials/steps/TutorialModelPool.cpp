/*
 * Indexes the tutorials by id when it is built and, after Initialize, makes each one active as it
 * starts. A duplicate id throws from the constructor.
 */
#include "tutorials/steps/TutorialModelPool.h"

namespace Driftwood {

TutorialModelPool::TutorialModelPool(const All<ITutorialModel>& tutorials, IDisposer& disposer) : _disposer(disposer) {
    for (ITutorialModel* tutorial : tutorials) {
        if (!_tutorialsById.TryAdd(tutorial->Id(), tutorial))
            throw std::logic_error("Two tutorials have the id " + ToString(tutorial->Id()));
        // The cast gives null for a tutorial that belongs to no level, which then appears only in
        // the first map.
        if (auto* levelTutorial = dynamic_cast<ILevelTutorialModel*>(tutorial))
            _levelTutorialsById[tutorial->Id()] = levelTutorial;
    }
}

void TutorialModelPool::Initialize() {
    for (const auto& [id, tutorial] : _tutorialsById)
        tutorial->OnFirst(TutorialStateType::Started).Subscribe(_disposer, [this, tutorial] {
            _activeTutorial.SetValue(tutorial);
        });
}

} // namespace Driftwood
