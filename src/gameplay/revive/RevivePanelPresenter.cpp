/*
 * Turns each offer from the revive model into an open panel, and the player's answer back into a
 * call on that model. The video and the paid button both end in GrantReviveAndClosePanel, while
 * the close button ends in DismissOffer.
 */
#include "gameplay/revive/RevivePanelPresenter.h"

#include "foundation/localization/ScriptLocalization.h"
#include "gameplay/goals/LevelFailReason.h"
#include "levelflow/text/Formatter.h"
#include "platform/core/Errors.h"

namespace Driftwood {

class ShopPanelView;

namespace {

const std::string& HeaderFor(LevelFailReason reason) {
    switch (reason) {
    case LevelFailReason::MatchBarFull: return ScriptLocalization::level_failed_full_matchbar_title();
    case LevelFailReason::IceTilesLeft: return ScriptLocalization::level_failed_ice_tiles_left_title();
    case LevelFailReason::NoMoreMoves: return ScriptLocalization::level_failed_no_more_moves_title();
    case LevelFailReason::BombExploded: return ScriptLocalization::level_failed_bomb_exploded_title();
    }
    // Reached only by a value outside the four cases.
    throw ArgumentOutOfRange("reason", reason);
}

} // namespace

void RevivePanelPresenter::Initialize() {
    _reviveModel.TriggerOffer().Subscribe(_disposer, [this](LevelFailReason reason) { OpenOfferForReason(reason); });
}

void RevivePanelPresenter::InitializeView() {
    _adButtonControllerFactory.Create(View().AdButton(), AdPlacement::Revive, [this] { OnAdWatched(); }, _disposer);
    View().CloseButton().OnButtonClicked().Subscribe(_disposer, [this] { DismissOffer().Forget(); });
    View().ReviveButton().OnButtonClicked().Subscribe(_disposer, [this] { OnReviveButtonClicked(); });
}

void RevivePanelPresenter::OpenOfferForReason(LevelFailReason reason) {
    View().SetHeader(HeaderFor(reason));
    // Button and panel size follow the same condition, since the small panel has no room for the
    // video button.
    View().AdButton().SetVisible(_reviveModel.CanReviveForAd());
    View().SetIsBigSize(_reviveModel.CanReviveForAd());
    View().ReviveButton().SetText(Formatter::RevivePrice(_reviveModel.Price()));
    Open();
}

// Without enough coins the shop opens instead, and the offer is neither closed nor refused here.
void RevivePanelPresenter::OnReviveButtonClicked() {
    if (_reviveModel.CanAfford())
        GrantReviveAndClosePanel(false).Forget();
    else
        Panels().OpenAndReturn<ShopPanelView>();
}

Task<> RevivePanelPresenter::GrantReviveAndClosePanel(bool isAd) {
    // The model is told only after the panel has closed, so the bomb doesn't go off behind it.
    co_await CloseAsync();
    _reviveModel.Revive(isAd);
}

Task<> RevivePanelPresenter::DismissOffer() {
    // The same order as for a grant: the refusal callback runs once the panel is gone.
    co_await CloseAsync();
    _reviveModel.Refuse();
}

} // namespace Driftwood
