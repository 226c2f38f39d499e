/*
 * Declares the panel service: a registry of presenters, the subjects on which they announce their
 * transitions, and the stack of panels to return to. Callers ask by type, the two asynchronous
 * requests run as forgotten tasks, and the outcome shows in OpenPanels and AnyPanelsOpen once the
 * presenters publish.
 */
#pragma once

#include "foundation/logging/ILogger.h"
#include "foundation/panels/IPanelManagementService.h"
#include "platform/di/Implements.h"
#include "platform/reactive/Collections.h"

namespace Driftwood {

class PanelManagementService final : public Implements<IPanelManagementService, IInitializable>, public TaskOwner {
public:
    PanelManagementService(ILogger& logger, IDisposer& disposer);

    void Initialize() override;

    void Open(PanelType type) override;
    void Close(PanelType type) override;
    void OpenAndReturn(PanelType type) override { AsyncOpenAndReturn(type).Forget(); }
    void CloseAllPanelsAndOpen(PanelType type) override { AsyncCloseAllPanelsAndOpen(type).Forget(); }
    void CloseAllPanels() override;
    // Forgets the panels put aside by OpenAndReturn, so that closing the current one reopens
    // nothing.
    void ClearPanelStack() override { _panelToReturnTo.clear(); }
    void Register(IPanelPresenter& panelPresenter, IDisposer& disposer) override;

    // The subjects are handed out mutable because the presenters publish on them; the service
    // itself only subscribes.
    Subject<PanelType>& OnBeforeOpen() override { return _onBeforeOpen; }
    Subject<PanelType>& OnOpened() override { return _onOpened; }
    Subject<PanelType>& OnBeforeClose() override { return _onBeforeClose; }
    Subject<PanelType>& OnClosed() override { return _onClosed; }
    const ReadOnlyProperty<bool>& AnyPanelsOpen() const override { return _anyPanelsOpen; }
    std::vector<PanelType> OpenPanels() const override { return {_openPanels.begin(), _openPanels.end()}; }

private:
    Task<> AsyncOpenAndReturn(PanelType type);
    Task<> AsyncCloseAllPanelsAndOpen(PanelType type);
    void DeRegister(IPanelPresenter& panelPresenter);
    void OnPanelClosed(PanelType type);
    // Null for a type with no registered presenter, so callers check before use.
    IPanelPresenter* PresenterOf(PanelType type) const { return _panelPresenters.ValueOr(type, nullptr); }
    std::vector<PanelType> RegisteredTypes() const;

    // Not owned: an entry stays until the disposer given to Register is disposed.
    OrderedMap<PanelType, IPanelPresenter*> _panelPresenters;
    ILogger& _logger;
    IDisposer& _disposer;
    std::vector<PanelType> _panelToReturnTo;
    ReactiveCollection<PanelType> _openPanels;
    // Set when a show has finished and not cleared on close.
    std::optional<PanelType> _lastOpenedPanel;
    bool _panelToReturnEnabled = true;
    Subject<PanelType> _onBeforeClose;
    Subject<PanelType> _onClosed;
    Subject<PanelType> _onOpened;
    Subject<PanelType> _onBeforeOpen;
    // Must stay declared after _openPanels and _disposer: members are initialised in this order,
    // and its initialiser uses both.
    ReadOnlyProperty<bool> _anyPanelsOpen;
};

} // namespace Driftwood
