/*
 * Declares the star track's model, which derives its answers from the configuration, the saved
 * mark and the HUD's total. Initialize must run before claimability means anything, since that is
 * worked out in its subscription.
 */
#pragma once

#include "meta/starprogress/IStarProgressModel.h"
#include "platform/di/Implements.h"
#include "platform/tasks/Task.h"

namespace Driftwood {

class IHudStarModel;
class IPanelManagementService;
class IProgressPersistence;
class ISagaMapAnimationsService;
class IStarProgressConfig;
class ITransactionProcessor;
struct PayoutItemMapping;

/// Chests that are due open by themselves, one after the other, once the map has calmed down.
class StarProgressModel final : public Implements<IStarProgressModel, IInitializable>, public TaskOwner {
public:
    // Keeps references to everything it is given, so all of it must outlive the model.
    StarProgressModel(const IStarProgressConfig& starProgressConfig, IProgressPersistence& progressPersistence,
                      ITransactionProcessor& transactionProcessor, const IHudStarModel& hudStarModel,
                      IDisposer& disposer, ISagaMapAnimationsService& sagaMapAnimationsService,
                      const IPanelManagementService& panelManagementService);

    void Initialize() override;

    const ReadOnlyProperty<bool>& IsClaimable() const override { return _isClaimable; }
    const ReadOnlyProperty<int>& TotalStars() const override;
    StarProgress Progress() const override;
    bool FirstRewardCollected() const override;
    const ReadOnlyProperty<bool>& IsUnlocked() const override { return _isUnlocked; }
    void Collect() override;

private:
    /// Null once all have been collected.
    const PayoutItemMapping* NextChest() const;
    // False as well when no chest is left.
    bool IsNextChestDue() const;
    // Reads members between its waits, so it must not outlive the model.
    Task<> OpenAllChests();

    const IStarProgressConfig& _starProgressConfig;
    IProgressPersistence& _progressPersistence;
    ITransactionProcessor& _transactionProcessor;
    const IHudStarModel& _hudStarModel;
    IDisposer& _disposer;
    ISagaMapAnimationsService& _sagaMapAnimationsService;
    const IPanelManagementService& _panelManagementService;
    // A stored copy of IsNextChestDue, refreshed when the total changes and after a chest is
    // collected; anything else that moves the saved mark has to refresh it too.
    ReactiveProperty<bool> _isClaimable;
    // Derived from the highest completed level and never set here.
    ReadOnlyProperty<bool> _isUnlocked;
};

} // namespace Driftwood
