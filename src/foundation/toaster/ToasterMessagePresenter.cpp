/*
 * Runs each message as a task of its own: show, wait, hide.
 */
#include "foundation/toaster/ToasterMessagePresenter.h"

#include "platform/tasks/Waits.h"

namespace Driftwood {

void ToasterMessagePresenter::Initialize() {
    _model.OnShow().Subscribe(_disposer, [this](const ToasterMessageData& data) {
        // Cancels the task before, which could otherwise hide the strip under the new message.
        _transientDisposer.Clear();
        ShowMessage(data, _transientDisposer.Token()).Forget();
    });
}

// Takes the data by value, since the task may outlive the published record.
Task<> ToasterMessagePresenter::ShowMessage(ToasterMessageData data, CancellationToken token) {
    View().SetText(data.Message);
    SetIsAnimating(true);
    co_await WithCancellation(View().Show().Finished(), token);
    co_await Delay(data.SecondsDuration, token);
    co_await WithCancellation(View().Hide().Finished(), token);
    SetIsAnimating(false);
}

} // namespace Driftwood
