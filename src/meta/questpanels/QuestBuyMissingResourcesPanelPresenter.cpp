/*
 * Sells the player what the current quest still lacks and, once it is paid for, finishes that
 * quest at once. InitializeView wires the close button, while Open fills the view and ties the buy
 * button to the quest it found, so Buy works on the quest that is on show. Closing by the button
 * starts the resource tutorial, which then waits for the quest panel to open.
 */
#include "meta/questpanels/QuestBuyMissingResourcesPanelPresenter.h"

#include "levelflow/text/Formatter.h"
#include "meta/questpanels/FinishQuest.h"
#include "meta/quests/IQuestMissingResourcesModel.h"

namespace Driftwood {

class ShopPanelView;

QuestBuyMissingResourcesPanelPresenter::QuestBuyMissingResourcesPanelPresenter(
    IViewPool<QuestBuyMissingResourcesPanelView>& viewPool, IDisposer& disposer, IQuestProvider& quests,
    ISagaMapAnimationsService& mapAnimations, IQuestTutorialModel& tutorial, ITransientDisposer& showing)
    : PanelPresenter(viewPool, disposer),
      _quests(quests),
      _mapAnimations(mapAnimations),
      _tutorial(tutorial),
      _showing(showing) {}

void QuestBuyMissingResourcesPanelPresenter::InitializeView() {
    View().CloseButton().OnButtonClicked().Subscribe(_disposer, [this] {
        Close();
        _tutorial.StartQuestResourceTutorial();
    });
}

void QuestBuyMissingResourcesPanelPresenter::Open() {
    View().ResetView();
    IQuestModel* quest = _quests.QuestModel().Value();
    if (!quest || !quest->TargetReachedAndMissingResources().Value()) return;
    View().ShowQuest(*quest);

    // Drops the click handler of the previous opening. Without this, one tap would run Buy again
    // for an earlier opening, perhaps on an earlier quest.
    _showing.Clear();
    IButton& button = View().BuyMissingItemsButton();
    // The price is read once per opening and doesn't follow later changes.
    button.SetText(Formatter::Coins(quest->MissingResourcesModel().MissingResourcesCoinPrice().Value(), false, true));
    button.OnButtonClicked().Subscribe(_showing, [this, quest] { Buy(*quest); });
    PanelPresenter::Open();
}

void QuestBuyMissingResourcesPanelPresenter::Buy(IQuestModel& quest) {
    // A refusal leaves the quest untouched and opens the shop instead. The check has to come
    // first, because BuyMissingResources() pays without asking.
    if (!quest.MissingResourcesModel().CanBuy()) return Panels().OpenAndReturn<ShopPanelView>();
    quest.MissingResourcesModel().BuyMissingResources();
    FinishQuest(quest, _quests, _mapAnimations);
}

} // namespace Driftwood
