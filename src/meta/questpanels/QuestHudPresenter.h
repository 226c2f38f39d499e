/*
 * Declares the link between the quest button's view and the models behind it. Initialize sets up
 * the subscriptions, and the view changes from then on only as they fire.
 */
#pragma once

#include "foundation/panels/IPanelManagementService.h"
#include "meta/questpanels/IQuestTutorialModel.h"
#include "meta/questpanels/QuestHudView.h"
#include "meta/quests/IQuestProvider.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class QuestHudPresenter final : public IInitializable {
public:
    QuestHudPresenter(QuestHudView& view, IPanelManagementService& panels, IDisposer& disposer, IQuestProvider& quests,
                      IQuestTutorialModel& tutorial)
        : _view(view), _panels(panels), _disposer(disposer), _quests(quests), _tutorial(tutorial) {}

    void Initialize() override;

private:
    QuestHudView& _view;
    IPanelManagementService& _panels;
    IDisposer& _disposer;
    IQuestProvider& _quests;
    IQuestTutorialModel& _tutorial;
    // Holds what is tied to the current quest alone, and is cleared when the quest changes. It
    // must stay declared after _disposer, because members are initialised in order of declaration
    // and this one is built from it.
    TransientDisposer _currentQuest{_disposer};
};

} // namespace Driftwood
