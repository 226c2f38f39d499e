/*
 * Declares the presenter between the read-only score facade and the meter on the HUD. It holds
 * nothing but references, so whatever it is given must outlive the subscriptions made in
 * Initialize.
 */
#pragma once

#include "foundation/pools/IViewPool.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class GameplayHudView;
class ScoreMeterView;
class ScoreSystemFacade;
class ScoreTextUpView;

class ScoreHudPresenter final : public Implements<IInitializable> {
public:
    ScoreHudPresenter(ScoreMeterView& view, const ScoreSystemFacade& score, IDisposer& disposer,
                      IViewPool<ScoreTextUpView>& floatingTexts, const GameplayHudView& hudView)
        : _view(view), _score(score), _disposer(disposer), _floatingTexts(floatingTexts), _hudView(hudView) {}

    void Initialize() override;

private:
    ScoreMeterView& _view;
    const ScoreSystemFacade& _score;
    IDisposer& _disposer;
    IViewPool<ScoreTextUpView>& _floatingTexts;
    // Used only for the parent node of the floating texts.
    const GameplayHudView& _hudView;
};

} // namespace Driftwood
