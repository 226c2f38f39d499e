/*
 * Connects the star track's model with its bar in the HUD. Changes of the total or of claimability
 * redraw the whole bar from the model's current values, and a tap on the chest goes back to the
 * model as a claim.
 */
#include "meta/starprogress/StarProgressHudPresenter.h"

#include "economy/rewards/IRewardTargetsService.h"
#include "foundation/buttons/IButton.h"
#include "meta/starprogress/StarProgressHudView.h"

namespace Driftwood {

StarProgressHudPresenter::StarProgressHudPresenter(StarProgressHudView& view, IStarProgressModel& starProgressModel,
                                                   IDisposer& disposer, IRewardTargetsService& rewardTargetsService)
    : _view(view),
      _starProgressModel(starProgressModel),
      _disposer(disposer),
      _rewardTargetsService(rewardTargetsService) {}

void StarProgressHudPresenter::Initialize() {
    _rewardTargetsService.SetTarget(RewardTargetType::Star, _view.StarLocation());
    _starProgressModel.IsUnlocked().Subscribe(_disposer, [this](bool unlocked) { _view.SetBarVisible(unlocked); });
    // Claimability needs its own subscription, since collecting a chest can change it while the
    // total stays the same.
    _starProgressModel.IsClaimable().Changes().Subscribe(_disposer, [this] { UpdateBar(true); });
    _starProgressModel.TotalStars().Changes().Subscribe(_disposer, [this] { UpdateBar(true); });
    _view.ClaimButton().OnButtonClicked().Subscribe(_disposer, [this] { _starProgressModel.Collect(); });
    // The first state appears at once, without a fill animation.
    UpdateBar(false);
}

void StarProgressHudPresenter::UpdateBar(bool animated) {
    const bool claimable = _starProgressModel.IsClaimable().Value();
    _view.SetTotalStars(_starProgressModel.TotalStars().Value());
    _view.ClaimButton().SetInteractable(claimable);
    if (animated)
        _view.AnimateProgress(_starProgressModel.Progress());
    else
        _view.SetProgress(_starProgressModel.Progress());
    // Has to come last: for a claimable chest it replaces the progress text and fill set just
    // above.
    _view.SetIsClaimable(claimable);
}

} // namespace Driftwood
