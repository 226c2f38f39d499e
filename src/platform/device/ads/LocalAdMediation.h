/*
 * Declares a mediation whose start, load and show calls launch detached tasks and whose answers
 * arrive through subjects it owns. The tasks share one slot for the loaded ad unit, and two
 * switches make loads or displays fail on demand.
 */
#pragma once

#include "platform/device/ads/IAdMediation.h"
#include "platform/di/Implements.h"
#include "platform/tasks/Task.h"

#include <optional>

namespace Driftwood {

class ContainerContext;

/// Stands in for the ad mediation: while the device is online, it always has the same short card to show.
class LocalAdMediation final : public Implements<IAdMediation>, public TaskOwner {
public:
    static constexpr double KLoadSeconds = 0.5;

    explicit LocalAdMediation(const ContainerContext& context) : _context(context) {}

    void Start(const std::string& sdkKey, const std::string& userId) override;
    const Stream<>& OnInitialized() const override { return _onInitialized; }
    void SetHasUserConsent(bool consent) override;
    void ShowMediationDebugger() override;

    void LoadRewardedAd(const std::string& adUnitId) override { Load(adUnitId).Forget(); }
    // False for every ad unit while the slot is empty.
    bool IsRewardedAdReady(const std::string& adUnitId) const override { return _loadedAdUnit == adUnitId; }
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override;
    const RewardedAdEvents& Rewarded() const override { return _events; }

    // Read when the delay ends, so it also affects a load already under way.
    void SetLoadsFail(bool fail) { _loadsFail = fail; }
    void SetDisplaysFail(bool fail) { _displaysFail = fail; }

private:
    Task<> Connect();
    // Takes a copy, because the caller's string may be gone when the coroutine resumes.
    Task<> Load(std::string adUnitId);
    Task<> Show(AdInfo ad);

    // Not owned: it has to outlive this object, as dialogs are added under its transform.
    const ContainerContext& _context;
    Subject<> _onInitialized;
    RewardedAdEvents _events;
    std::optional<std::string> _loadedAdUnit;
    bool _loadsFail = false;
    bool _displaysFail = false;
};

} // namespace Driftwood
