/*
 * Declares the model behind the quest tutorials, which other classes start and watch through its
 * interface. Whether a tutorial is complete is kept in the persistence, while the waiting state
 * lives only in this object. Initialize has to run before the model reacts to quests.
 */
#pragma once

#include "foundation/panels/IPanelManagementService.h"
#include "levelflow/progress/ILevelProgressModel.h"
#include "meta/questpanels/IQuestTutorialModel.h"
#include "meta/quests/IQuestProvider.h"
#include "meta/quests/IQuestsConfig.h"
#include "platform/di/Implements.h"
#include "tutorials/progress/ITutorialPersistence.h"

namespace Driftwood {

class QuestTutorialModel final : public Implements<IQuestTutorialModel, IInitializable> {
public:
    QuestTutorialModel(const IQuestsConfig& config, IDialogsService& dialogs, ITutorialPersistence& persistence,
                       IPanelManagementService& panels, ILevelProgressModel& progress, IQuestProvider& quests,
                       IDisposer& disposer, ITransientDisposer& armed);

    void Initialize() override;

    void StartIntroTutorial() override { Start(TutorialId::QuestIntroTutorial, _config.QuestFirstTutorialDialog()); }
    const ReadOnlyProperty<bool>& IsActive() const override { return _isActive; }
    bool IntroTutorialComplete() const override { return IsComplete(TutorialId::QuestIntroTutorial); }
    void StartQuestResourceTutorial() override {
        Start(TutorialId::QuestResourceTutorial, _config.QuestResourcesTutorialDialog());
    }

private:
    // Asks the persistence afresh at each call, so there is no second copy of the state to keep in
    // step.
    bool IsComplete(TutorialId id) const { return _persistence.GetTutorialCompleted(id).Value(); }
    void Arm(const IQuestModel& quest);
    // Keeps a reference to the pages while it waits, so a temporary must not be passed.
    void Start(TutorialId id, const QuestData::Pages& pages);

    const IQuestsConfig& _config;
    IDialogsService& _dialogs;
    ITutorialPersistence& _persistence;
    IPanelManagementService& _panels;
    ILevelProgressModel& _progress;
    IQuestProvider& _quests;
    IDisposer& _disposer;
    // Holds the wait for the panel and the watch on the current quest. Clearing it must go with
    // setting _isActive to false, or the model would seem to wait for good and refuse further
    // starts.
    ITransientDisposer& _armed;
    // True from a start until the quest panel opens or the quest changes.
    ReactiveProperty<bool> _isActive;
};

} // namespace Driftwood
