/*
 * Links the combo model to its HUD meter, one way only: the model is const here, and nothing
 * reaches the view before Initialize() has subscribed.
 */
#pragma once

#include "platform/di/Implements.h"

namespace Driftwood {

class ComboMeterHudView;
class IComboModel;
class IDisposer;

class ComboPresenter final : public Implements<IInitializable> {
public:
    ComboPresenter(const IComboModel& model, ComboMeterHudView& view, IDisposer& disposer)
        : _model(model), _view(view), _disposer(disposer) {}

    void Initialize() override;

private:
    const IComboModel& _model;
    ComboMeterHudView& _view;
    IDisposer& _disposer;
};

} // namespace Driftwood
