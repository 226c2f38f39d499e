/*
 * Declares the presenter of the main quest panel, which is set up anew for the current quest at
 * each opening. Its private steps take the quest as an argument instead of keeping it in a field,
 * so a handler acts on the quest it was subscribed for.
 */
#pragma once

#include "economy/rewards/IParticlesService.h"
#include "foundation/panels/PanelPresenter.h"
#include "levelflow/progress/ILevelProgressModel.h"
#include "meta/actions/ISagaMapAnimationsService.h"
#include "meta/questpanels/QuestPanelViews.h"
#include "meta/quests/IQuestProvider.h"

namespace Driftwood {

class QuestPanelPresenter final : public PanelPresenter<QuestsPanelView> {
public:
    QuestPanelPresenter(IViewPool<QuestsPanelView>& viewPool, IDisposer& disposer, IQuestProvider& quests,
                        ITransientDisposer& showing, ILevelProgressModel& progress,
                        ISagaMapAnimationsService& mapAnimations, IParticlesService& particles);

    void Open() override;

private:
    void InitializeView() override;
    // Accepts null, unlike the steps below, which run only once a quest in progress is known.
    void SetUp(IQuestModel* quest);
    void SetUpBuyButton(IQuestModel& quest);
    void Buy(IQuestModel& quest);
    void OnAction(IQuestModel& quest);
    Task<> GoToLevel(int level);
    /// The current level if the resource drops there, else the first earlier one where it still does.
    int NextLevelWithDrops(const IQuestModel& quest) const;

    IQuestProvider& _quests;
    // Lives from one SetUp to the next. Its token is also handed to the resource animations, which
    // ties them to the same span.
    ITransientDisposer& _showing;
    ILevelProgressModel& _progress;
    ISagaMapAnimationsService& _mapAnimations;
    IParticlesService& _particles;
};

} // namespace Driftwood
