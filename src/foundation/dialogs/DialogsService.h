/*
 * Shows dialogues on one shared view, with a flag that tells whether one is running. Two disposers
 * separate the lifetimes: one is for the view, the other for the current dialogue.
 */
#pragma once

#include "foundation/dialogs/DialogsView.h"
#include "foundation/pools/IViewPool.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class DialogsService final : public Implements<IDialogsService>, public TaskOwner {
public:
    DialogsService(IViewPool<DialogsView>& viewPool, IDisposer& disposer, ITransientDisposer& dialogDisposer)
        : _viewPool(viewPool), _disposer(disposer), _dialogDisposer(dialogDisposer) {}

    // Takes the pages by value, because the task still reads them after the caller has moved on.
    Task<> DisplayDialog(std::vector<std::string> dialogPages, DialogCharacterPosition position) override;
    bool Showing() const override { return _showing; }
    void Abort() override;

private:
    DialogsView& View();

    IViewPool<DialogsView>& _viewPool;
    IDisposer& _disposer;
    ITransientDisposer& _dialogDisposer;
    Handle<DialogsView> _spawnedView;
    bool _showing = false;
};

} // namespace Driftwood
