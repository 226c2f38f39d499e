/*
 * Decides when the quest dialogues are due and holds a started one back until the quest panel
 * opens. A new quest resets the waiting state and calls Arm, which starts what is due now and
 * watches for the moment the quest can be finalized. All starts go through Start, which lets one
 * wait at a time.
 */
#include "meta/questpanels/QuestTutorialModel.h"

#include "foundation/reactive/ReactiveExtensions.h"
#include "meta/quests/IQuestModel.h"

namespace Driftwood {

class QuestsPanelView;

QuestTutorialModel::QuestTutorialModel(const IQuestsConfig& config, IDialogsService& dialogs,
                                       ITutorialPersistence& persistence, IPanelManagementService& panels,
                                       ILevelProgressModel& progress, IQuestProvider& quests, IDisposer& disposer,
                                       ITransientDisposer& armed)
    : _config(config),
      _dialogs(dialogs),
      _persistence(persistence),
      _panels(panels),
      _progress(progress),
      _quests(quests),
      _disposer(disposer),
      _armed(armed) {}

void QuestTutorialModel::Initialize() {
    _quests.QuestModel().Subscribe(_disposer, [this](const IQuestModel* quest) {
        // That drops a start that was still waiting, whose arrow must not outlast its quest.
        _armed.Clear();
        _isActive.SetValue(false);
        if (quest) Arm(*quest);
    });
}

void QuestTutorialModel::Arm(const IQuestModel& quest) {
    // The intro starts from here only when the current level is 3 or higher as the quest arrives.
    // It goes first, so it wins if another is due as well.
    if (_progress.CurrentLevel().Value() > 2) StartIntroTutorial();
    ReactiveExtensions::IfTrue(quest.CanBeFinalized()).First().Subscribe(_armed, [this] {
        Start(TutorialId::QuestEndTutorial, _config.QuestCompleteTutorialDialog());
    });
    // Covers a quest that already lacks resources when it arrives. The values are read once and
    // not followed.
    if (IsComplete(TutorialId::QuestEndTutorial) && quest.TargetReachedAndMissingResources().Value())
        StartQuestResourceTutorial();
}

void QuestTutorialModel::Start(TutorialId id, const QuestData::Pages& pages) {
    if (_isActive.Value() || IsComplete(id)) return;
    _isActive.SetValue(true);
    // The pages are captured by reference, so they must live until the panel opens.
    ForType<QuestsPanelView>(_panels.OnOpened()).First().Subscribe(_armed, [this, id, &pages] {
        // Marked as complete only when the panel opens, so a start dropped by a change of quest
        // can be made again.
        _persistence.CompleteTutorial(id);
        _isActive.SetValue(false);
        _dialogs.DisplayDialog(pages, DialogCharacterPosition::Right).Forget();
    });
}

} // namespace Driftwood
