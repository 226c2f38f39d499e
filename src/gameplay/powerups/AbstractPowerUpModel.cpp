/*
 * Drives one power-up from its button to its booking. Initialize() derives the mode from the
 * stock, the enabled switch and the tutorial state. Execute() reads that mode and either uses the
 * power-up directly or goes through a purchase first. The paths that succeed meet in
 * PowerUpInternal(), which starts the subclass's effect, takes one from the stock and tells the
 * level.
 */
#include "gameplay/powerups/AbstractPowerUpModel.h"

#include "economy/ads/IAdService.h"
#include "economy/ads/ToasterMessageExtensions.h"
#include "economy/currencies/ICurrenciesPersistence.h"
#include "economy/items/IItemCatalog.h"
#include "economy/transactions/ITransactionProcessor.h"
#include "foundation/panels/IPanelManagementService.h"
#include "gameplay/level/ILevelConfig.h"
#include "gameplay/level/ILevelModel.h"
#include "gameplay/powerups/IPowerUpsConfig.h"
#include "gameplay/powerups/IPowerUpsControlModel.h"
#include "gameplay/powerups/IPowerUpsPersistence.h"
#include "presentation/animations/IAnimationService.h"
#include "tutorials/progress/ITutorialLevelInfoModel.h"
#include "tutorials/progress/ITutorialPersistence.h"
#include "tutorials/steps/ITutorialModel.h"
#include "tutorials/steps/ITutorialModelPool.h"

namespace Driftwood {

class ShopPanelView;

AbstractPowerUpModel::AbstractPowerUpModel(PowerUpType type, AdPlacement placement,
                                           const PowerUpCollaborators& collaborators)
    : _with(collaborators), _type(type), _placement(placement), _config(collaborators.Config.PowerUps().At(type)) {}

void AbstractPowerUpModel::Initialize() {
    const TutorialId tutorial = ToTutorialId(_type);
    const std::string& tutorialLevelId =
        _with.TutorialModelPool->LevelTutorialsById().At(tutorial)->LevelInfoModel().LevelId();
    // Both flags are set before the subscription below, whose callback reads them. They are plain
    // copies, so completing the tutorial during the level doesn't change the mode.
    _isTutorialComplete = _with.TutorialPersistence.GetTutorialCompleted(tutorial).Value();
    _isTutorialLevel = _with.LevelModel.Config().LevelId() == tutorialLevelId;

    const auto adjust = [this](int amount, bool enabled) { return AdjustPowerUpMode(amount, enabled); };
    // Works the mode out again whenever the stock or the switch changes.
    Amount().CombineLatest(_with.Control.GetEnabled(_type), adjust).Subscribe(_with.Disposer, [this](PowerUpMode mode) {
        _mode.SetValue(mode);
    });
    InitializePowerUpSubscriptions();
    _with.Control.Enable(_type);
}

const ReadOnlyProperty<int>& AbstractPowerUpModel::Amount() const {
    return _with.Inventory.GetInventoryAmount(_type);
}

const ItemDto& AbstractPowerUpModel::Price() const {
    return _config.Payment;
}

void AbstractPowerUpModel::Execute() {
    switch (_mode.Value()) {
    case PowerUpMode::AvailableForCoins: return BuyWithCoins();
    case PowerUpMode::AvailableForAd: return BuyWithVideo().Forget();
    default: return PowerUpInternal();
    }
}

Task<> AbstractPowerUpModel::AnimateButtonUntilSignal() {
    // Not a coroutine itself, so the button is asked to animate within this call, before the
    // returned task is awaited.
    _animationStartSubject.Publish();
    return _with.AnimationService.WaitPowerUpAnimation();
}

PowerUpMode AbstractPowerUpModel::AdjustPowerUpMode(int amount, bool enabled) const {
    using enum PowerUpMode;
    // The order of the checks decides. In the tutorial's own level, with the tutorial still open,
    // a stock of 2 gives Available and a stock of 0 gives AvailableForFree; in another level the
    // same player gets Undiscovered.
    if (!_isTutorialComplete && !_isTutorialLevel) return Undiscovered;
    if (!enabled) return ForceDisabled;
    if (amount > 0) return Available;
    if (!_isTutorialComplete) return AvailableForFree;
    return _config.PurchaseType == PowerUpPurchaseType::Ad ? AvailableForAd : AvailableForCoins;
}

void AbstractPowerUpModel::BuyWithCoins() {
    const CurrencyType currency = _with.ItemCatalog.GetItem(Price().Id).Item.CurrencyType;
    // Having exactly the price is enough: at a price of 100, 100 coins buy it and 99 open the
    // shop.
    if (_with.Currencies.GetCurrency(currency).Value() < Price().Amount) return _with.Panels.Open<ShopPanelView>();
    // Processed before the use, because PowerUpInternal() takes one from the stock.
    _with.TransactionProcessor.Process(TransactionData::PowerUpForCoins({Price()}, _config.DefaultPayout));
    PowerUpInternal();
}

Task<> AbstractPowerUpModel::BuyWithVideo() {
    IAdService& ads = _with.AdService;
    if (!ads.IsAdAvailable().Value()) co_return ShowForVideoState(_with.Toaster, ads.VideoState().Value());
    // Any other result ends here, before the payout and the use.
    if (co_await ads.PlayAd(_placement) != AdResult::Success) co_return;
    _with.TransactionProcessor.Process(TransactionData::RewardedAd(_placement, _config.DefaultPayout));
    // The level went on behind the video. If the power-up is of no use any more, the player keeps it.
    if (_canExecute.Value() && _mode.Value() != PowerUpMode::ForceDisabled) PowerUpInternal();
}

void AbstractPowerUpModel::PowerUpInternal() {
    PowerUp();
    // A free use starts with a stock of 0, which stays at 0.
    _with.Inventory.SubtractPowerUp(_type);
    _with.LevelModel.NotifyPowerUpUsage(_type);
}

} // namespace Driftwood
