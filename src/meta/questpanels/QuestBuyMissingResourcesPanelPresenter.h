#pragma once

#include "foundation/panels/PanelPresenter.h"
#include "meta/actions/ISagaMapAnimationsService.h"
#include "meta/questpanels/IQuestTutorialModel.h"
#include "meta/questpanels/QuestPanelViews.h"
#include "meta/quests/IQuestProvider.h"

namespace Driftwood {

/// Offers to finish a quest whose target level is won by buying what it still lacks.
class QuestBuyMissingResourcesPanelPresenter final : public PanelPresenter<QuestBuyMissingResourcesPanelView> {
public:
    QuestBuyMissingResourcesPanelPresenter(IViewPool<QuestBuyMissingResourcesPanelView>& viewPool, IDisposer& disposer,
                                           IQuestProvider& quests, ISagaMapAnimationsService& mapAnimations,
                                           IQuestTutorialModel& tutorial, ITransientDisposer& showing);

    /// Does nothing unless the quest is still waiting for resources.
    void Open() override;

private:
    void InitializeView() override;
    void Buy(IQuestModel& quest);

    IQuestProvider& _quests;
    ISagaMapAnimationsService& _mapAnimations;
    IQuestTutorialModel& _tutorial;
    ITransientDisposer& _showing;
};

} // namespace Driftwood
