/*
 * Keeps the main screen's quest button in step with the current quest and the quest tutorials, and
 * opens the quest panel when it is tapped.
 */
#include "meta/questpanels/QuestHudPresenter.h"

#include "foundation/reactive/ReactiveExtensions.h"
#include "meta/quests/IQuestModel.h"

namespace Driftwood {

class QuestsPanelView;

void QuestHudPresenter::Initialize() {
    _view.QuestHudButton().OnButtonClicked().Subscribe(_disposer, [this] { _panels.Open<QuestsPanelView>(); });
    _quests.QuestModel().Subscribe(_disposer, [this](const IQuestModel* quest) {
        // Ends the subscription to the previous quest, which could otherwise go on switching the
        // mark for a quest that is no longer current.
        _currentQuest.Clear();
        const auto& canBeFinalized = quest ? quest->CanBeFinalized() : ReactiveExtensions::AlwaysFalseProperty();
        canBeFinalized.Subscribe(_currentQuest,
                                 [this](bool can) { _view.SetCanBeCompleted(can && !_tutorial.IsActive().Value()); });
    });
    _tutorial.IsActive().Subscribe(_disposer, [this](bool active) {
        _view.SetTutorialIsActive(active);
        // The button stays hidden until a tutorial is waiting or the intro has been completed.
        _view.SetVisible(active || _tutorial.IntroTutorialComplete());
    });
}

} // namespace Driftwood
