/*
 * Runs a dialogue page by page on a view that is spawned at first use and then kept.
 */
#include "foundation/dialogs/DialogsService.h"

#include "platform/core/ScopeExit.h"
#include "platform/tasks/Waits.h"

namespace Driftwood {

Task<> DialogsService::DisplayDialog(std::vector<std::string> dialogPages, DialogCharacterPosition position) {
    _showing = true;
    // Resets the flag however the task ends, including by cancellation.
    const ScopeExit done{[this] { _showing = false; }};
    const CancellationToken aborted = _dialogDisposer.Token();
    co_await WithCancellation(View().ShowDialog(position), aborted);
    for (const std::string& page : dialogPages) {
        const Sequence reveal = View().SetDialogText(page);
        // Leaving the page, even through an abort, stops the reveal from adding more words.
        const ScopeExit stopReveal{[&reveal] { reveal.Kill(); }};
        co_await NextValue(View().ForwardButton().OnButtonClicked(), aborted);
        // A tap after the last word turns the page; an earlier one completes the text, and a
        // second tap turns it.
        if (!reveal.IsPlaying()) continue;
        reveal.Complete();
        co_await NextValue(View().ForwardButton().OnButtonClicked(), aborted);
    }
    co_await WithCancellation(View().HideDialog(), aborted);
}

void DialogsService::Abort() {
    // Also keeps View from spawning a view merely to hide it.
    if (!_showing) return;
    _dialogDisposer.Clear();
    View().StopAnimations();
    View().SetVisible(false);
}

DialogsView& DialogsService::View() {
    if (!_spawnedView) {
        _spawnedView = _viewPool.Spawn(_disposer);
        _spawnedView->SetVisible(false);
    }
    return *_spawnedView;
}

} // namespace Driftwood
