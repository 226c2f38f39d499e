/*
 * Carries the model's level and fill to the meter.
 */
#include "gameplay/combo/ComboPresenter.h"

#include "gameplay/combo/ComboMeterHudView.h"
#include "gameplay/combo/IComboModel.h"

namespace Driftwood {

void ComboPresenter::Initialize() {
    _model.ComboCount().Subscribe(_disposer, [this](int level) {
        _view.SetComboAmount(level);
        // Level 1 is the resting state, so falling back to it gives no punch.
        if (level > 1) _view.PunchAnimation();
    });

    // The view needs both values, so a change in either sends the pair.
    const auto updateFill = [this] { _view.UpdateFill(_model.ComboCount().Value(), _model.FillAmount().Value()); };
    _model.ComboCount().Subscribe(_disposer, updateFill);
    _model.FillAmount().Subscribe(_disposer, updateFill);
}

} // namespace Driftwood
