/*
 * Decides which star chest is next, whether the shown total pays for it, and pays it out. The only
 * saved state is the star count of the highest chest collected; the next chest and the progress
 * are derived from it each time. When a chest falls due, a task is queued behind the map's
 * animations and opens chests until none is due.
 */
#include "meta/starprogress/StarProgressModel.h"

#include "economy/transactions/ITransactionProcessor.h"
#include "foundation/panels/IPanelManagementService.h"
#include "foundation/reactive/ReactiveExtensions.h"
#include "levelflow/hud/IHudStarModel.h"
#include "levelflow/progress/IProgressPersistence.h"
#include "meta/actions/ISagaMapAnimationsService.h"
#include "meta/starprogress/IStarProgressConfig.h"
#include "platform/tasks/Waits.h"

#include <algorithm>

namespace Driftwood {

StarProgressModel::StarProgressModel(const IStarProgressConfig& starProgressConfig,
                                     IProgressPersistence& progressPersistence,
                                     ITransactionProcessor& transactionProcessor, const IHudStarModel& hudStarModel,
                                     IDisposer& disposer, ISagaMapAnimationsService& sagaMapAnimationsService,
                                     const IPanelManagementService& panelManagementService)
    : _starProgressConfig(starProgressConfig),
      _progressPersistence(progressPersistence),
      _transactionProcessor(transactionProcessor),
      _hudStarModel(hudStarModel),
      _disposer(disposer),
      _sagaMapAnimationsService(sagaMapAnimationsService),
      _panelManagementService(panelManagementService),
      _isUnlocked(ToProperty(progressPersistence.HighestCompletedLevel().Select([](int level) { return level > 0; }),
                             disposer)) {}

void StarProgressModel::Initialize() {
    TotalStars().Subscribe(_disposer, [this] { _isClaimable.SetValue(IsNextChestDue()); });
    // Only queued here, so the chest opens when the queue gets to it and not in the middle of the
    // change of the total.
    ReactiveExtensions::IfTrue(_isClaimable).Subscribe(_disposer, [this] {
        _sagaMapAnimationsService.PostAnimationActionQueue().Enqueue(_disposer, [this] { return OpenAllChests(); });
    });
}

const ReadOnlyProperty<int>& StarProgressModel::TotalStars() const {
    // The HUD's delayed amount, so a chest falls due only when the shown stars reach it.
    return _hudStarModel.DelayedAmount();
}

StarProgress StarProgressModel::Progress() const {
    const PayoutItemMapping* next = NextChest();
    if (!next) return {1, 1};
    // With chests at 5 and 12 stars, the first collected and a total of 9, this gives 9 - 5 = 4 of
    // 12 - 5 = 7.
    const int previous = next == _starProgressConfig.PayoutItemMappings().data() ? 0 : std::prev(next)->StarsCount;
    // A savegame may claim more chests than its stars pay for; the track then waits for the stars to catch up.
    return {std::max(0, TotalStars().Value() - previous), next->StarsCount - previous};
}

bool StarProgressModel::FirstRewardCollected() const {
    return _progressPersistence.HighestCollectedStarReward() > 0;
}

void StarProgressModel::Collect() {
    // A tap and the queued task can both get here, so the claim is checked again.
    if (!IsNextChestDue()) return;
    const PayoutItemMapping& chest = *NextChest();
    // Booked before it is paid, so that nothing a listener of the transaction does can have it paid again.
    _progressPersistence.SetHighestCollectedStarReward(chest.StarsCount);
    _transactionProcessor.Process(TransactionData::StarProgressChestReward(chest.Payout));
    // Collecting moves the saved mark but need not change the total, so the subscription in
    // Initialize can't be relied on to refresh this. It stays true if the stars also cover the
    // following chest.
    _isClaimable.SetValue(IsNextChestDue());
}

// Takes the first chest above the saved mark, which is the lowest one because the counts rise
// strictly. With a mark of 5, chests at 5 and 12 give the one at 12.
const PayoutItemMapping* StarProgressModel::NextChest() const {
    for (const PayoutItemMapping& chest : _starProgressConfig.PayoutItemMappings())
        if (chest.StarsCount > _progressPersistence.HighestCollectedStarReward()) return &chest;
    return nullptr;
}

bool StarProgressModel::IsNextChestDue() const {
    const PayoutItemMapping* next = NextChest();
    return next && TotalStars().Value() >= next->StarsCount;
}

Task<> StarProgressModel::OpenAllChests() {
    // Read again on each pass, as the player may have claimed the chest in the meantime.
    while (_isClaimable.Value()) {
        Collect();
        // Holds back the next chest until no panel is open.
        co_await WaitUntil([this] { return !_panelManagementService.AnyPanelsOpen().Value(); });
    }
}

} // namespace Driftwood
