/*
 * Runs a panel's open and close as tasks: block input, announce the start, play the view's tween,
 * release the input, announce the end. The panel service listens to those announcements, so their
 * order is what keeps its list of open panels right. Setup must come first, as the transitions use
 * the services it stores.
 */
#include "foundation/panels/PanelPresenter.h"

#include "platform/core/ScopeExit.h"

namespace Driftwood {

void PanelPresenterBase::Setup(IPanelManagementService& panelManagementService, IBlurService& blurService,
                               IRaycastBlockerService& raycastBlockerService, ILogger& logger) {
    panelManagementService.Register(*this, _disposer);
    _panelManagementService = &panelManagementService;
    _blurService = &blurService;
    _raycastBlockerService = &raycastBlockerService;
    _logger = &logger.SetTag("PanelPresenter");
}

PanelView& PanelPresenterBase::SpawnedView() {
    if (!_view) {
        _view = SpawnView();
        // The pool hands views out active and in the state they were returned in, so this one is
        // hidden until Show.
        _view->SetVisible(false);
        // The pool may outlive this presenter, and a show that went on would bring up a panel that nobody can close.
        _disposer.OnDisposal([view = _view] {
            if (view) view->StopAnimations();
        });
        // Runs after _view is set, so that a call to View() inside it finds the view instead of
        // spawning another.
        InitializeView();
    }
    return *_view;
}

Task<> PanelPresenterBase::OpenAsync(bool useFx) {
    // A request during a transition is dropped. The guard comes after this test, so a dropped call
    // can't clear the flag of the running one.
    if (std::exchange(_isAnimating, true)) co_return;
    const ScopeExit idle{[this] { _isAnimating = false; }};
    {
        const InputBlock block{Blocker()};
        if (useFx) _blurService->TurnBlurOn();
        Panels().OnBeforeOpen().Publish(ViewType());
        PanelView& view = SpawnedView();
        view.BringToFront();
        co_await view.Show();
    }
    Panels().OnOpened().Publish(ViewType());
}

Task<> PanelPresenterBase::CloseWith(bool blurOff) {
    // IsShown is tested first: the other way round, closing a hidden panel would set the flag and
    // leave it set.
    if (!IsShown() || std::exchange(_isAnimating, true)) co_return;
    const ScopeExit idle{[this] { _isAnimating = false; }};
    {
        const InputBlock block{Blocker()};
        if (blurOff) _blurService->TurnBlurOff();
        Panels().OnBeforeClose().Publish(ViewType());
        co_await _view->Hide();
    }
    Panels().OnClosed().Publish(ViewType());
}

} // namespace Driftwood
