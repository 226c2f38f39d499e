/*
 * Shows payments, purchases and rewards as flying icons or counter steps, and moves the HUD
 * counters along with them. Completed transactions arrive through the subscription made in
 * Initialize, while the other animations are called directly. SpawnCloudsInTurn and SpawnCloud
 * split an amount over several icons; chest items, energy and stars use one icon apiece. Icons
 * come from Spawn, which resets a pooled view, and end in Fly, which gives it back. Hits reach a
 * counter through OnDelayedHudHit, where a hit flagged as final calls Update instead of passing an
 * amount.
 */
#include "economy/rewards/ParticlesService.h"

#include "economy/items/IItemCatalog.h"
#include "economy/rewards/IRewardTargetsService.h"
#include "economy/rewards/RewardPositions.h"
#include "economy/transactions/ITransactionProcessor.h"
#include "foundation/camera/GameCameraView.h"
#include "foundation/panels/IPanelManagementService.h"
#include "levelflow/hud/DelayedUIFacade.h"
#include "meta/starprogress/IStarProgressConfig.h"
#include "platform/Engine.h"
#include "platform/core/RandomSource.h"
#include "platform/core/ScopeExit.h"
#include "platform/tasks/Waits.h"
#include "presentation/config/IAnimationConfig.h"

namespace Driftwood {
namespace {

constexpr float KStarStartSize = 0.3f;
// Handed over negated as the amount to shrink by, so a star grows on its way from 0.3 to 0.85.
constexpr float KStarGrowth = 0.55f;
// Seconds added after the hit, when the icon is already hidden. The view returns to the pool that
// much later.
constexpr float KChestItemHold = 2;
// Seconds for one line of a payment, however many steps it is counted in.
constexpr double KPaymentDuration = 0.5;

Vec2 Scatter(float radius) {
    return Engine::Current().EffectsRandom().InsideUnitSphere() * radius;
}

// Character, PowerUps and Special have no counter and give null, which OnDelayedHudHit takes as
// nothing to count.
IDelayedReactive* CounterOf(const DelayedUIFacade& counters, RewardTargetType type) {
    switch (type) {
    case RewardTargetType::Star: return &counters.Star();
    case RewardTargetType::Currency: return &counters.Coin();
    case RewardTargetType::Energy: return &counters.Energy();
    default: return nullptr;
    }
}

} // namespace

ParticlesService::ParticlesService(IViewPool<ItemRewardView>& viewPool, const GameCameraView& gameCameraView,
                                   const IRewardTargetsService& rewardTargetsService,
                                   const DelayedUIFacade& delayedUIFacade, const IAnimationConfig& animationConfig,
                                   const IItemCatalog& itemCatalog, const ITransactionProcessor& transactionProcessor,
                                   IPanelManagementService& panelManagementService,
                                   const IStarProgressConfig& starProgressConfig, IDisposer& disposer)
    : _viewPool(viewPool),
      _gameCameraView(gameCameraView),
      _rewardTargetsService(rewardTargetsService),
      _delayedUIFacade(delayedUIFacade),
      _animationConfig(animationConfig),
      _itemCatalog(itemCatalog),
      _transactionProcessor(transactionProcessor),
      _panelManagementService(panelManagementService),
      _starProgressConfig(starProgressConfig),
      _disposer(disposer) {}

void ParticlesService::Initialize() {
    _transactionProcessor.OnTransactionCompleted().Subscribe(
        _disposer, [this](const TransactionData& transaction) { OnTransactionCompleted(transaction); });
}

// A shop package falls through to the payment, so its rewards and its price are shown side by
// side; neither task is awaited. Sources without a case show nothing.
void ParticlesService::OnTransactionCompleted(const TransactionData& transaction) {
    switch (transaction.Source) {
    case TransactionSource::ShopIgpPurchase:
        _panelManagementService.CloseAllPanels();
        AnimatePurchaseRewards(transaction.Payout).Forget();
        [[fallthrough]];
    case TransactionSource::PowerUpForCoins:
    case TransactionSource::Revive:
    case TransactionSource::QuestResourcesForCoins: AnimatePayment(transaction.Payment).Forget(); break;
    default: break;
    }
}

Task<> ParticlesService::AnimateEnergyPayment(ItemDto item, Node& target) {
    // Needs a live energy counter, because the icon starts from it.
    const Vec2 start = GetTargetPosition(*_rewardTargetsService.TargetLocation(RewardTargetType::Energy));
    ItemRewardView& view = Spawn(_itemCatalog.GetItem(item.Id).RewardIcon);
    view.Transform().SetPosition(start);
    const Sequence flight = view.CreateArcMovementAnimation(
        DestinationAt(target), _animationConfig.EnergySpentParticleSize, _animationConfig.RewardParticlesFinalScale);

    // Counts the energy down one by one while the icon flies, at eased times from the start of the
    // flight. An amount of 5 gives progress 0, 0.2, 0.4, 0.6 and 0.8: four hits subtract 1 and the
    // fifth calls Update. With an amount of 0 the icon flies and nothing is counted.
    for (int i = 0; i < item.Amount; ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(item.Amount);
        flight.InsertCallback(
            _animationConfig.EnergySpentCountDuration * _animationConfig.EnergySpentCountEase(progress),
            [this, isFinal = i == item.Amount - 1] { OnDelayedHudHit(RewardTargetType::Energy, -1, isFinal); });
    }
    return Fly(flight, {view});
}

// The hit is not flagged as final, so the star counter gains exactly 1. The view is placed before
// the arc is built, because the arc reads its start from there.
Task<> ParticlesService::AnimateStarGained(const Node& starLocation) {
    const RewardDestination starBar = DestinationAt(*_rewardTargetsService.TargetLocation(RewardTargetType::Star),
                                                    [this] { OnDelayedHudHit(RewardTargetType::Star, 1, false); });
    ItemRewardView& view = Spawn(_starProgressConfig.StartIcon());
    view.Transform().SetPosition(GetTargetPosition(starLocation));
    return Fly(view.CreateArcMovementAnimation(starBar, KStarStartSize, -KStarGrowth), {view});
}

Task<> ParticlesService::AnimateChestRewards(std::vector<ItemDto> items, Stream<> onChestClosed) {
    const Vec2 screenCenter = Screen().Size / 2;
    // Offsets in screen pixels with half the screen width as radius. They become UI world
    // positions once the centre is added.
    const std::vector<Vec2> fan =
        CalculatePositionsInArc(items.size(), screenCenter.x, _animationConfig.ChestItemsCirclesPart);
    const Handle<Node> spawnParent = _rewardTargetsService.SpawnParent();

    // The handle is tested on every round, since the scene may go during the delay below.
    for (size_t i = 0; i < items.size() && spawnParent; ++i) {
        const ItemConfig& entry = _itemCatalog.GetItem(items[i].Id);
        // An item is a single icon whatever its amount, so its one hit is final and the 1 is not
        // used. The full amount stands on the label instead.
        const RewardDestination destination =
            DestinationAt(*_rewardTargetsService.GetTargetForItem(entry),
                          [this, type = GetRewardTargetType(entry.Item.ItemType)] { OnDelayedHudHit(type, 1, true); });
        const Vec2 place = _gameCameraView.CameraUi().ScreenToWorldPoint(screenCenter + fan[i]);
        ItemRewardView& view = Spawn(entry.RewardIcon, items[i].Amount);
        const Sequence flight = view.CreateAnimationTo(place, destination, KChestItemHold);
        // Neither task is awaited, so the next item sets out after the increment delay while
        // earlier ones still fly or hover.
        Fly(flight, {view}).Forget();
        ResumeWhenClosed(flight, onChestClosed).Forget();
        co_await Delay(_animationConfig.ChestItemsIncrementDelay);
    }
}

Task<> ParticlesService::ResumeWhenClosed(Sequence flight, Stream<> onChestClosed) {
    // The chest may close while the icon is still flying out. A Play at that time would be spent
    // before the pause is reached, and the icon would then hang there, so this waits until the
    // flight has stopped.
    co_await NextValue(onChestClosed);
    while (flight.IsPlaying()) co_await NextFrame();
    flight.Play();
}

Task<> ParticlesService::AnimateRewardsReceived(std::vector<RewardAnimationDto> items) {
    std::vector<Vec2> positions =
        CalculatePositionsInCircle(items.size(), static_cast<float>(_animationConfig.RewardParticlesRadius));
    // A single reward stays exactly in the centre. Several are shifted by up to 0.5 so that the
    // circle looks less regular.
    if (positions.size() > 1)
        for (Vec2& position : positions) position += Scatter(0.5f);
    return SpawnCloudsInTurn(std::move(items), std::move(positions));
}

Task<> ParticlesService::AnimatePurchaseRewards(std::vector<ItemDto> items) {
    std::vector<RewardAnimationDto> rewards;
    for (ItemDto line : items) {
        // Discounted time is granted once, whatever the amount says.
        if (_itemCatalog.GetItem(line.Id).Item.ItemType == ItemType::DiscountedEnergy) line.Amount = 1;
        rewards.push_back({line});
    }
    // The circle is sized by `items`, which has one entry per reward, because `rewards` may
    // already be moved from when this argument is evaluated.
    return SpawnCloudsInTurn(
        std::move(rewards),
        CalculatePositionsInCircle(items.size(), static_cast<float>(_animationConfig.RewardParticlesRadius)));
}

// Special has no counter, so without onHitAlternative the hits change nothing in the HUD.
Task<> ParticlesService::AnimateQuestResources(int amount, Node& target, Sprite sprite,
                                               CancellationToken cancellationToken, RewardHitAction onHitAlternative) {
    return SpawnCloud({amount, {}, target, RewardTargetType::Special, sprite, std::move(onHitAlternative)},
                      std::move(cancellationToken));
}

// Takes the items by value, as the coroutine outlives the caller's list. Lines that are not
// currency are skipped, and the rest are counted one after another.
Task<> ParticlesService::AnimatePayment(std::vector<ItemDto> items) {
    for (const ItemDto& line : items) {
        if (_itemCatalog.GetItem(line.Id).Item.ItemType != ItemType::Currencies) continue;
        const int steps = _animationConfig.GetGeneralParticleAmount(line.Amount);
        for (int i = 0; i < steps; ++i) {
            // Whole division drops the remainder: 25 coins in 10 steps subtract 2 nine times, and
            // the tenth step calls Update. With no steps the loop is not entered, so nothing is
            // divided by zero.
            OnDelayedHudHit(RewardTargetType::Currency, -line.Amount / steps, i == steps - 1);
            co_await Delay(KPaymentDuration / steps);
        }
    }
}

// Needs a position for each reward, as both lists are read with the same index.
Task<> ParticlesService::SpawnCloudsInTurn(std::vector<RewardAnimationDto> rewards, std::vector<Vec2> positions) {
    // What has not started when the scene goes is dropped: the next scene settles the counters.
    const Handle<Node> spawnParent = _rewardTargetsService.SpawnParent();
    for (size_t i = 0; i < rewards.size() && spawnParent; ++i) {
        const RewardAnimationDto& reward = rewards[i];
        const ItemConfig& entry = _itemCatalog.GetItem(reward.Item.Id);
        const Handle<Node> target = reward.TargetLocationType == TargetLocationType::Special
                                        ? _rewardTargetsService.SpecialLocation()
                                        : _rewardTargetsService.GetTargetForItem(entry);
        const Cloud cloud{reward.Item.Amount, positions[i], target, GetRewardTargetType(entry.Item.ItemType),
                          entry.RewardIcon,   reward.OnHit};
        SpawnCloud(cloud).Forget();
        // Waits as long as this cloud needs to launch its icons, so 5 icons at 80 ms hold the next
        // cloud back for 400 ms. It does not wait for them to land.
        co_await Delay(IconCountOf(cloud) * _animationConfig.RewardParticlesCoinDelay / 1000.0);
    }
}

// Runs through to Fly without suspending, so `cloud` is read before the call returns and may be a
// local of the caller.
Task<> ParticlesService::SpawnCloud(const Cloud& cloud, CancellationToken token) {
    const int count = IconCountOf(cloud);
    if (count <= 0) return {};
    // The share is rounded down: 25 over 10 icons is 2 per hit. The last hit ignores it and calls
    // Update.
    const RewardHitAction countHud = [this, type = cloud.TargetType, share = cloud.Amount / count](bool isFinal) {
        OnDelayedHudHit(type, share, isFinal);
    };
    const RewardHitAction& onHit = cloud.OnHitAlternative ? cloud.OnHitAlternative : countHud;

    // One sequence carries the flights of the whole cloud, so cancelling it ends them together,
    // and the views go back to the pool together.
    const Sequence flight{*_rewardTargetsService.SpawnParent()};
    flight.SetUnscaled();
    Views views;
    for (int i = 0; i < count; ++i) {
        // Copies onHit into the lambda, because `cloud` and `countHud` are gone by the time an
        // icon lands.
        const RewardDestination destination =
            DestinationAt(*cloud.Target, [onHit, isFinal = i == count - 1] { onHit(isFinal); });
        ItemRewardView& view = *views.emplace_back(Spawn(cloud.Icon));
        view.Transform().SetLocalPosition(cloud.Position +
                                          Scatter(static_cast<float>(_animationConfig.RewardParticlesCoinRadius)));
        // The delay is configured in milliseconds and the sequence counts in seconds. At 80 ms the
        // third icon starts at 0.16 s.
        flight.Insert(static_cast<float>(i * _animationConfig.RewardParticlesCoinDelay) / 1000,
                      view.CreateAnimation(destination, _animationConfig.RewardParticlesCoinMaxSize, 1));
    }
    return Fly(flight, std::move(views), std::move(token));
}

// Coins have their own scale for turning an amount into icons; other targets share the general
// one.
int ParticlesService::IconCountOf(const Cloud& cloud) const {
    return cloud.TargetType == RewardTargetType::Currency ? _animationConfig.GetCoinParticleAmount(cloud.Amount)
                                                          : _animationConfig.GetGeneralParticleAmount(cloud.Amount);
}

// Needs a live spawn parent. The reset comes first because it clears the text, and an amount of 0
// leaves the label empty.
ItemRewardView& ParticlesService::Spawn(Sprite icon, int amount) {
    ItemRewardView& view = _viewPool.Spawn(&*_rewardTargetsService.SpawnParent());
    view.ResetView();
    view.SetIcon(icon);
    if (amount != 0) view.SetBottomText(std::to_string(amount));
    return view;
}

Task<> ParticlesService::Fly(Sequence flight, Views views, CancellationToken token) {
    // Runs on normal completion, on cancellation and when the coroutine is destroyed. The flight
    // is killed before the views are returned, so that none of its callbacks touches a view that
    // is already in the pool.
    const ScopeExit despawn{[&] {
        flight.Kill();
        for (const Handle<ItemRewardView>& view : views) _viewPool.Despawn(view);
    }};
    co_await flight.Finished(token);
}

// Icons fly in the UI camera's world, so a node drawn by the main camera has its position
// converted first.
Vec2 ParticlesService::GetTargetPosition(const Node& transform) const {
    return transform.DrawnBy() == CameraKind::Ui ? transform.Position()
                                                 : _gameCameraView.FromMainWorldPositionToUiWorld(transform);
}

// The position is taken once, here. An icon does not follow a target that moves afterwards, while
// the punch still finds it through the handle.
RewardDestination ParticlesService::DestinationAt(Node& target, std::function<void()> onHit) const {
    return {GetTargetPosition(target), target, std::move(onHit)};
}

// A final hit wins over the amount, so callers may pass any share with it. Otherwise the sign
// decides between adding and subtracting.
void ParticlesService::OnDelayedHudHit(RewardTargetType rewardTargetType, int amountPerHit, bool isFinal) const {
    IDelayedReactive* counter = CounterOf(_delayedUIFacade, rewardTargetType);
    if (!counter) return;
    if (isFinal)
        counter->Update();
    else if (amountPerHit > 0)
        counter->AddAmount(amountPerHit);
    else
        counter->SubtractAmount(-amountPerHit);
}

} // namespace Driftwood
