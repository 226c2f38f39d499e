/*
 * Registers the presenters for the quest panels, the quest HUD and the quests on the saga map,
 * along with the model behind quest decorations. The quest models themselves are bound separately,
 * by QuestsInstaller, which runs as part of SavegameContextInstaller.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "meta/decorations/QuestDecorationModel.h"
#include "meta/decorations/QuestDecorationSelectorPanelPresenter.h"
#include "meta/map/SagaMapQuestPresenter.h"
#include "meta/questpanels/QuestBuyMissingResourcesPanelPresenter.h"
#include "meta/questpanels/QuestHudPresenter.h"
#include "meta/questpanels/QuestPanelPresenter.h"

namespace Driftwood {

void QuestPanelInstaller::InstallBindings(Container& container) {
    BindInterfacesAsSingleTo<SagaMapQuestPresenter>(container);
    BindInterfacesAsSingleTo<QuestHudPresenter>(container);
    BindInterfacesAsSingleTo<QuestDecorationModel>(container);
    BindInterfacesAsSingleTo<QuestDecorationSelectorPanelPresenter>(container);
    BindInterfacesAsSingleTo<QuestPanelPresenter>(container);
    BindInterfacesAsSingleTo<QuestBuyMissingResourcesPanelPresenter>(container);
}

} // namespace Driftwood
