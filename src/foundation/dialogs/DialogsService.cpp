#include "foundation/dialogs/DialogsService.h"

#include "platform/core/ScopeExit.h"
#include "platform/tasks/Waits.h"

namespace Driftwood {

Task<> DialogsService::DisplayDialog(std::vector<std::string> dialogPages, DialogCharacterPosition position) {
    _showing = true;
    const ScopeExit done{[this] { _showing = false; }};
    co_await View().ShowDialog(position);
    for (const std::string& page : dialogPages) {
        const Sequence reveal = View().SetDialogText(page);
        co_await NextValue(View().ForwardButton().OnButtonClicked());
        if (!reveal.IsPlaying()) continue;
        reveal.Complete();
        co_await NextValue(View().ForwardButton().OnButtonClicked());
    }
    co_await View().HideDialog();
}

DialogsView& DialogsService::View() {
    if (!_spawnedView) {
        _spawnedView = _viewPool.Spawn(_disposer);
        _spawnedView->SetVisible(false);
    }
    return *_spawnedView;
}

} // namespace Driftwood
