#pragma once

#include "foundation/camera/IBlurService.h"
#include "foundation/input/IRaycastBlockerService.h"
#include "foundation/logging/ILogger.h"
#include "foundation/panels/IPanelManagementService.h"
#include "foundation/panels/PanelView.h"
#include "foundation/pools/IViewPool.h"
#include "platform/di/Implements.h"

namespace Driftwood {

/// The transitions of a panel, whatever its view. Presenters derive from PanelPresenter below.
class PanelPresenterBase : public virtual IPanelPresenter, public IInitializable, public TaskOwner {
public:
    /// Registers the panel.
    void Setup(IPanelManagementService& panelManagementService, IBlurService& blurService,
               IRaycastBlockerService& raycastBlockerService, ILogger& logger);
    static constexpr auto KInject = &PanelPresenterBase::Setup;

    void Initialize() override {}
    void Open() override { OpenAsync(true).Forget(); }
    void OpenWithoutFx() { OpenAsync(false).Forget(); }
    void Close() override { CloseAsync().Forget(); }
    Task<> CloseAsync() override { return CloseWith(true); }
    Task<> CloseAsyncKeepBlur() override { return CloseWith(false); }

protected:
    explicit PanelPresenterBase(IDisposer& disposer) : _disposer(disposer) {}

    /// Opening a panel that is open plays its show again.
    virtual Task<> OpenAsync(bool useFx);
    /// Once per view, when it is first used: subscribe to its buttons and fill in what never changes.
    virtual void InitializeView() = 0;

    bool IsAnimating() const { return _isAnimating; }
    void SetIsAnimating(bool animating) { _isAnimating = animating; }
    /// The view exists and is on screen. Unlike View(), this never spawns it.
    bool IsShown() const { return _view && _view->Visible(); }
    IPanelManagementService& Panels() const { return *_panelManagementService; }
    IRaycastBlockerService& Blocker() const { return *_raycastBlockerService; }
    ILogger& PanelLogger() const { return *_logger; }
    PanelView& SpawnedView();

    IDisposer& _disposer;

private:
    virtual PanelView& SpawnView() = 0;

    Task<> CloseWith(bool blurOff);

    IPanelManagementService* _panelManagementService = nullptr;
    IBlurService* _blurService = nullptr;
    IRaycastBlockerService* _raycastBlockerService = nullptr;
    ILogger* _logger = nullptr;
    Handle<PanelView> _view;
    bool _isAnimating = false;
};

/// The base of every panel's presenter. One that has an interface of its own derives from
/// `Implements<PanelPresenter<TView>, IItsInterface>`.
template <class TView>
class PanelPresenter : public PanelPresenterBase {
public:
    PanelPresenter(IViewPool<TView>& viewPool, IDisposer& disposer)
        : PanelPresenterBase(disposer), _viewPool(viewPool) {}

    PanelType ViewType() const final { return PanelType::Of<TView>(); }

protected:
    /// Spawned, hidden and initialised on first use.
    TView& View() { return static_cast<TView&>(SpawnedView()); }

private:
    PanelView& SpawnView() final { return _viewPool.Spawn(_disposer); }

    IViewPool<TView>& _viewPool;
};

} // namespace Driftwood
