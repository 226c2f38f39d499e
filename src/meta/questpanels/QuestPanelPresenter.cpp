/*
 * Drives the main quest panel, from which the player plays on, buys missing resources or completes
 * the quest. Open passes the current quest to SetUp, which fills the view and subscribes the
 * buttons to that quest until the next SetUp clears them. The action button leads either to
 * FinishQuest or, after the panel has closed, to the info of a level that still has drops. Buying
 * leaves the panel open, lets the rows count up, and leaves it to the action button to finish the
 * quest.
 */
#include "meta/questpanels/QuestPanelPresenter.h"

#include "foundation/localization/ScriptLocalization.h"
#include "levelflow/text/Formatter.h"
#include "meta/questpanels/FinishQuest.h"
#include "meta/quests/IQuestMissingResourcesModel.h"
#include "meta/quests/IQuestsConfig.h"

namespace Driftwood {

class ShopPanelView;

QuestPanelPresenter::QuestPanelPresenter(IViewPool<QuestsPanelView>& viewPool, IDisposer& disposer,
                                         IQuestProvider& quests, ITransientDisposer& showing,
                                         ILevelProgressModel& progress, ISagaMapAnimationsService& mapAnimations,
                                         IParticlesService& particles)
    : PanelPresenter(viewPool, disposer),
      _quests(quests),
      _showing(showing),
      _progress(progress),
      _mapAnimations(mapAnimations),
      _particles(particles) {}

void QuestPanelPresenter::InitializeView() {
    View().CloseButton().OnButtonClicked().Subscribe(_disposer, [this] { Close(); });
}

void QuestPanelPresenter::Open() {
    SetUp(_quests.QuestModel().Value());
    PanelPresenter::Open();
}

// Takes null when there is no quest. Null and a completed quest both show the closing page, and
// return before anything is subscribed.
void QuestPanelPresenter::SetUp(IQuestModel* quest) {
    // Must come before the new subscriptions, or handlers of the last quest would answer the same
    // buttons too.
    _showing.Clear();
    View().ResetView();
    const bool allComplete = !quest || quest->IsComplete();
    View().SetAllQuestsComplete(allComplete);
    if (allComplete) return;

    SetUpBuyButton(*quest);
    View().ShowQuest(*quest);
    View().ActionButton().OnButtonClicked().Subscribe(_showing, [this, quest] { OnAction(*quest); });
    quest->CanBeFinalized().Subscribe(_showing, [this](bool can) {
        View().ActionButton().SetText(can ? "Complete" : "Play");
        View().ActionButton().SetIsShining(can);
    });
}

void QuestPanelPresenter::SetUpBuyButton(IQuestModel& quest) {
    IButton& button = View().BuyMissingItemsButton();
    quest.TargetReachedAndMissingResources().Subscribe(_showing, [this, &button](bool missing) {
        button.SetVisible(missing);
        View().SetQuestResourcesTitle(missing ? ScriptLocalization::quest_progress_collect_or_buy()
                                              : ScriptLocalization::quest_progress_collected_items());
    });
    quest.MissingResourcesModel().MissingResourcesCoinPrice().Subscribe(
        _showing, [&button](int price) { button.SetText(Formatter::Coins(price, false, true)); });
    button.OnButtonClicked().Subscribe(_showing, [this, &quest] { Buy(quest); });
}

void QuestPanelPresenter::Buy(IQuestModel& quest) {
    if (!quest.MissingResourcesModel().CanBuy()) return Panels().OpenAndReturn<ShopPanelView>();
    // The goals are already filled after this call, while the rows still show the old counts,
    // since they don't follow the quest.
    const OrderedMap<QuestItemType, int> bought = quest.MissingResourcesModel().BuyMissingResources();
    for (size_t i = 0; const auto& [kind, goal] : quest.ResourceGoals()) {
        // Relies on ShowQuest having filled the rows in the same order of goals. The index moves
        // on before the zero check, so a resource of which nothing was bought still uses up its
        // row.
        QuestResourceProgressView& row = *View().QuestResourcesProgress()[i++];
        const int amount = bought.ValueOr(kind, 0);
        if (amount == 0) continue;
        // Rebuilds the count from before the purchase. With a target of 10 and 4 bought it starts
        // at 6, and the hits show 7, 8, 9 and, at the final one, the goal's own value of 10. It is
        // shared so that copies of the callback go on with the same count.
        const auto shown = std::make_shared<int>(goal.Target() - amount);
        const auto onHit = [&row, goal, shown](bool isFinal) {
            row.SetProgress(isFinal ? goal.Value() : ++*shown, goal.Target());
        };
        _particles
            .AnimateQuestResources(amount, row.IconTransform(), _quests.Config().GetQuestResourceIcon(kind),
                                   _showing.Token(), onHit)
            .Forget();
    }
}

void QuestPanelPresenter::OnAction(IQuestModel& quest) {
    if (quest.CanBeFinalized().Value())
        FinishQuest(quest, _quests, _mapAnimations);
    else
        GoToLevel(NextLevelWithDrops(quest)).Forget();
}

Task<> QuestPanelPresenter::GoToLevel(int level) {
    // The level info must wait until the panel has finished closing.
    co_await CloseAsyncKeepBlur();
    _progress.ShowLevelInfo(level);
}

// If the current level is 12 and its stash is 0, with stashes of 0 at level 3, 2 at level 5 and 1
// at level 8 in that order, the result is 5. Levels beyond the current one are passed over. When
// nothing is left anywhere, the current level is returned, so the caller always gets a level to
// show.
int QuestPanelPresenter::NextLevelWithDrops(const IQuestModel& quest) const {
    const int current = _progress.CurrentLevel().Value();
    if (quest.GetLevelResourceStash(current).Value() != 0) return current;
    for (const auto& [level, stash] : quest.LevelResourceStashes())
        if (level < current && stash.Value() >= 1) return level;
    return current;
}

} // namespace Driftwood
