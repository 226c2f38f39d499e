/*
 * Declares the link between the star track's model and its HUD view; it holds only references and
 * starts working with Initialize.
 */
#pragma once

#include "platform/di/Implements.h"

namespace Driftwood {

class IDisposer;
class IRewardTargetsService;
class IStarProgressModel;
class StarProgressHudView;

class StarProgressHudPresenter final : public Implements<IInitializable> {
public:
    StarProgressHudPresenter(StarProgressHudView& view, IStarProgressModel& starProgressModel, IDisposer& disposer,
                             IRewardTargetsService& rewardTargetsService);

    void Initialize() override;

private:
    // Redraws everything from the model; `animated` only decides whether the fill glides or jumps.
    void UpdateBar(bool animated);

    StarProgressHudView& _view;
    IStarProgressModel& _starProgressModel;
    IDisposer& _disposer;
    IRewardTargetsService& _rewardTargetsService;
};

} // namespace Driftwood
