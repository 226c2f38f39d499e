#pragma once

#include "foundation/panels/IPanelPresenter.h"
#include "platform/reactive/Property.h"

namespace Driftwood {

/// The registry of modal panels. Opening or closing a panel that has no presenter does nothing.
class IPanelManagementService {
public:
    virtual ~IPanelManagementService() = default;

    template <class TView>
    void Open() {
        Open(PanelType::Of<TView>());
    }
    template <class TView>
    void Close() {
        Close(PanelType::Of<TView>());
    }
    /// Hides the panel that opened last and opens this one. The hidden panel returns when a panel next has closed.
    template <class TView>
    void OpenAndReturn() {
        OpenAndReturn(PanelType::Of<TView>());
    }
    /// Closes the panels one after the other, with none returning meanwhile, then opens this one.
    template <class TView>
    void CloseAllPanelsAndOpen() {
        CloseAllPanelsAndOpen(PanelType::Of<TView>());
    }

    virtual void Open(PanelType type) = 0;
    virtual void Close(PanelType type) = 0;
    virtual void OpenAndReturn(PanelType type) = 0;
    virtual void CloseAllPanelsAndOpen(PanelType type) = 0;
    /// Starts all closes at once. A panel that is waiting to return still does.
    virtual void CloseAllPanels() = 0;
    /// Forgets the panels that are waiting to return.
    virtual void ClearPanelStack() = 0;
    /// Until `disposer` is disposed. Throws if another presenter has the same view type.
    virtual void Register(IPanelPresenter& panelPresenter, IDisposer& disposer) = 0;

    /// Presenters publish these around their transitions.
    virtual Subject<PanelType>& OnBeforeOpen() = 0;
    virtual Subject<PanelType>& OnOpened() = 0;
    virtual Subject<PanelType>& OnBeforeClose() = 0;
    virtual Subject<PanelType>& OnClosed() = 0;

    /// A panel counts as open from the start of its opening to the end of its closing.
    virtual const ReadOnlyProperty<bool>& AnyPanelsOpen() const = 0;
    virtual std::vector<PanelType> OpenPanels() const = 0;
};

/// Only the events of one panel.
template <class TView>
Stream<PanelType> ForType(const Stream<PanelType>& events) {
    return events.Where([](PanelType type) { return type == PanelType::Of<TView>(); });
}

} // namespace Driftwood
