/*
 * Keeps one presenter per panel type and turns requests by type into calls on that presenter. The
 * presenters report back through the service's subjects: before-open adds the type to the open
 * panels, opened records it as the latest, and closed removes it and may reopen a panel put aside
 * on the return stack. Initialize must run before panels open, or these events go unheard.
 */
#include "foundation/panels/PanelManagementService.h"

#include "platform/core/ScopeExit.h"

namespace Driftwood {
namespace {

constexpr bool KLogsEnabled = false;

std::string Describe(PanelType type) {
    return "PanelType: [" + type.Name() + "]";
}

// Keep the result in a named local: a discarded one would switch the flag back on at once. It
// holds a reference, so the flag must outlive it.
auto SwitchedOff(bool& flag) {
    flag = false;
    return ScopeExit{[&flag] { flag = true; }};
}

} // namespace

PanelManagementService::PanelManagementService(ILogger& logger, IDisposer& disposer)
    : _logger(logger.SetTag("PanelManagementService")),
      _disposer(disposer),
      _anyPanelsOpen(ToProperty(_openPanels.Count().Select([](int count) { return count > 0; }), disposer)) {
    _logger.SetIsEnabled(KLogsEnabled);
}

void PanelManagementService::Initialize() {
    _onOpened.Subscribe(_disposer, [this](PanelType type) { _lastOpenedPanel = type; });
    _onClosed.Subscribe(_disposer, [this](PanelType type) { OnPanelClosed(type); });
    _onBeforeOpen.Subscribe(_disposer, [this](PanelType type) {
        // Opening a panel that is already open publishes this again; the check keeps one entry per
        // type.
        if (!_openPanels.Contains(type)) _openPanels.Add(type);
    });
}

void PanelManagementService::Open(PanelType type) {
    if (IPanelPresenter* presenter = PresenterOf(type)) presenter->Open();
}

void PanelManagementService::Close(PanelType type) {
    if (IPanelPresenter* presenter = PresenterOf(type)) presenter->Close();
}

Task<> PanelManagementService::AsyncOpenAndReturn(PanelType type) {
    const auto noReturning = SwitchedOff(_panelToReturnEnabled);
    if (!_lastOpenedPanel) {
        _logger.Error("No open panels to return to.");
    } else if (const PanelType hidden = *_lastOpenedPanel; IPanelPresenter* presenter = PresenterOf(hidden)) {
        co_await presenter->CloseAsyncKeepBlur();
        // The close above runs OnPanelClosed with returning off, so it pops nothing. With A shown,
        // a request for B leaves [A] here, and closing B later pops A and opens it.
        _panelToReturnTo.push_back(hidden);
    }
    Open(type);
}

void PanelManagementService::CloseAllPanels() {
    const auto noReturning = SwitchedOff(_panelToReturnEnabled);
    for (const PanelType type : RegisteredTypes()) Close(type);
}

Task<> PanelManagementService::AsyncCloseAllPanelsAndOpen(PanelType type) {
    const auto noReturning = SwitchedOff(_panelToReturnEnabled);
    // Each close is awaited, so its closed event arrives while returning is still off and the
    // return stack keeps its entries.
    for (const PanelType registered : RegisteredTypes())
        if (IPanelPresenter* presenter = PresenterOf(registered)) co_await presenter->CloseAsync();
    Open(type);
}

void PanelManagementService::Register(IPanelPresenter& panelPresenter, IDisposer& disposer) {
    const PanelType type = panelPresenter.ViewType();
    // The same presenter again is logged and ignored, with no second disposal hook; a different
    // one for the same type throws.
    if (PresenterOf(type) == &panelPresenter)
        return _logger.Error("Trying to Add an already registered panel", Describe(type));
    if (!_panelPresenters.TryAdd(type, &panelPresenter))
        throw std::logic_error("Another presenter is registered for " + type.Name());
    disposer.OnDisposal([this, &panelPresenter] { DeRegister(panelPresenter); });
}

void PanelManagementService::DeRegister(IPanelPresenter& panelPresenter) {
    const PanelType type = panelPresenter.ViewType();
    // De-registering publishes no closed event, so a panel disposed while open has to be taken out
    // here.
    _openPanels.Remove(type);
    if (!_panelPresenters.Remove(type)) _logger.Error("Can't de-register panel", Describe(type));
}

void PanelManagementService::OnPanelClosed(PanelType type) {
    _openPanels.Remove(type);
    if (!_panelToReturnEnabled || _panelToReturnTo.empty()) return;
    const PanelType returning = _panelToReturnTo.back();
    _panelToReturnTo.pop_back();
    Open(returning);
}

// Copies the keys, so that callers can await between panels without holding an iterator into a map
// that may change.
std::vector<PanelType> PanelManagementService::RegisteredTypes() const {
    std::vector<PanelType> types;
    for (const auto& entry : _panelPresenters) types.push_back(entry.first);
    return types;
}

} // namespace Driftwood
