#pragma once

#include "foundation/panels/PanelPresenter.h"
#include "foundation/toaster/IToasterMessageModel.h"
#include "foundation/toaster/ToasterMessageView.h"

namespace Driftwood {

/// Plays its view's tweens itself, so the strip never blocks input, blurs, or counts as an open panel.
class ToasterMessagePresenter final : public PanelPresenter<ToasterMessageView> {
public:
    ToasterMessagePresenter(IViewPool<ToasterMessageView>& viewPool, IDisposer& disposer, IToasterMessageModel& model,
                            ITransientDisposer& transientDisposer)
        : PanelPresenter(viewPool, disposer), _model(model), _transientDisposer(transientDisposer) {}

    void Initialize() override;

private:
    void InitializeView() override {}
    Task<> ShowMessage(ToasterMessageData data, CancellationToken token);

    IToasterMessageModel& _model;
    ITransientDisposer& _transientDisposer;
};

} // namespace Driftwood
