/*
 * Declares the link between the revive model and its panel. Initialize listens for offers and
 * InitializeView wires the buttons, after which both ways of accepting share one coroutine that
 * differs only in its flag.
 */
#pragma once

#include "economy/ads/AdButtonController.h"
#include "foundation/panels/PanelPresenter.h"
#include "gameplay/revive/IReviveModel.h"
#include "gameplay/revive/RevivePanelView.h"

namespace Driftwood {

class RevivePanelPresenter final : public PanelPresenter<RevivePanelView> {
public:
    RevivePanelPresenter(IViewPool<RevivePanelView>& viewPool, IDisposer& disposer, IReviveModel& reviveModel,
                         IAdButtonControllerFactory& adButtonControllerFactory)
        : PanelPresenter(viewPool, disposer),
          _reviveModel(reviveModel),
          _adButtonControllerFactory(adButtonControllerFactory) {}

    void Initialize() override;

private:
    void InitializeView() override;
    void OpenOfferForReason(LevelFailReason reason);
    void OnReviveButtonClicked();
    // A watched video takes the paid route with no charge. Nothing awaits the task, hence Forget.
    void OnAdWatched() { GrantReviveAndClosePanel(true).Forget(); }
    Task<> GrantReviveAndClosePanel(bool isAd);
    Task<> DismissOffer();

    IReviveModel& _reviveModel;
    IAdButtonControllerFactory& _adButtonControllerFactory;
};

} // namespace Driftwood
