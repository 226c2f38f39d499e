/*
 * Connects store packages to their cards. The base constructor wires the picture, the buy button,
 * the price and the visibility, then the derived constructor fills in the goods once. Plain
 * bundles and progression offers share one helper for their goods and differ in the timer. The
 * handlers hold the view and the model by reference, so both must live until the disposer ends the
 * subscriptions.
 */
#include "economy/shop/cards/ShopPackagePresenters.h"

#include "economy/iap/IIapCatalogue.h"
#include "economy/items/IItemCatalog.h"
#include "economy/shop/cards/ShopBundleIapPackageView.h"
#include "economy/shop/cards/ShopCoinIapPackageView.h"
#include "foundation/buttons/IButton.h"
#include "foundation/localization/ScriptLocalization.h"
#include "levelflow/text/Formatter.h"

namespace Driftwood {
namespace {

std::string CoinsText(int amount) {
    return Formatter::Coins(amount, /*separateThousands=*/true, /*useIcon=*/false);
}

// Everything but Popular gets the best-value text, even None. That does no harm, as ShowBundle
// then hides the banner or puts the lives on it.
std::string BannerText(BundleOfferBannerType type) {
    return type == BundleOfferBannerType::Popular ? ScriptLocalization::offer_banner_popular()
                                                  : ScriptLocalization::offer_banner_best_value();
}

// Spreads the payout lines over the card by item type. Amounts aren't added up: a second currency
// line sets the coin text again.
void ShowBundle(ShopBundleIapPackageView& view, const BundleOfferDefinitionData& bundle, const IItemCatalog& items) {
    std::string unlimitedLives;
    for (const ItemDto& line : bundle.Payouts) {
        const Item& item = items.GetItem(line.Id).Item;
        if (item.ItemType == ItemType::Currencies) view.SetCoinAmount(CoinsText(line.Amount));
        if (item.ItemType == ItemType::PowerUps)
            view.SetPowerUpAmount(item.PowerUpType, Formatter::AmountX(line.Amount));
        // The text is made from the enum's underlying number, not from the line's amount, so
        // renumbering the enum would change what the card says.
        if (item.ItemType == ItemType::DiscountedEnergy)
            unlimitedLives = Formatter::UnlimitedLives(static_cast<int>(item.DiscountedEnergyType));
    }
    view.SetName(bundle.LocalizedName());
    // The goods have no place for lives, and a card must say all that it pays: the lives take the banner.
    view.SetBannerVisible(!unlimitedLives.empty() || bundle.BannerType != BundleOfferBannerType::None);
    view.SetBannerText(unlimitedLives.empty() ? BannerText(bundle.BannerType) : unlimitedLives);
}

} // namespace

ShopIapPackagePresenter::ShopIapPackagePresenter(ShopIapPackageView& view, IIapPackageModel& model, IDisposer& disposer,
                                                 const IIapCatalogue& iapCatalogue) {
    view.SetBackgroundImage(iapCatalogue.GetCustomOfferBackground(model.BaseDefinition().Id));
    view.BuyButton().OnButtonClicked().Subscribe(disposer, [&model] { model.InitiatePurchase(); });
    model.PriceString().Subscribe(disposer, [&view](const std::string& price) { view.BuyButton().SetText(price); });
    model.Visible().Subscribe(disposer, [&view](bool visible) { view.SetVisible(visible); });
}

ShopCoinIapPackagePresenter::ShopCoinIapPackagePresenter(ShopCoinIapPackageView& view, ICoinIapPackageModel& model,
                                                         IDisposer& disposer, const IIapCatalogue& iapCatalogue)
    : ShopIapPackagePresenter(view, model, disposer, iapCatalogue) {
    int coins = 0;
    // Adds up the lines without looking at their items, so a coin package must pay nothing but
    // coins. Lines of 500 and 100 show as 600.
    for (const ItemDto& line : model.Definition().Payouts) coins += line.Amount;
    view.SetCoinAmount(CoinsText(coins));
}

ShopBundleIapPackagePresenter::ShopBundleIapPackagePresenter(ShopBundleIapPackageView& view,
                                                             IBundleIapPackageModel& model, IDisposer& disposer,
                                                             const IItemCatalog& itemCatalog,
                                                             const IIapCatalogue& iapCatalogue)
    : ShopIapPackagePresenter(view, model, disposer, iapCatalogue) {
    ShowBundle(view, model.Definition(), itemCatalog);
    // Progression offers use the same type of card with the timer on, so it is switched off
    // explicitly here.
    view.SetTimerVisible(false);
}

ShopProgressionOfferPresenter::ShopProgressionOfferPresenter(ShopBundleIapPackageView& view,
                                                             IProgressionOfferModel& model, IDisposer& disposer,
                                                             const IItemCatalog& itemCatalog,
                                                             const IIapCatalogue& iapCatalogue)
    : ShopIapPackagePresenter(view, model, disposer, iapCatalogue) {
    ShowBundle(view, model.Definition(), itemCatalog);
    view.SetTimerVisible(true);
    // However often the model ticks, the text is set only when the whole second changes. The
    // handler ignores the rounded value and reads the model again, because EndsIn formats the
    // unrounded seconds.
    model.SecondsLeft().Select(&Formatter::WholeSeconds).DistinctUntilChanged().Subscribe(disposer, [&view, &model] {
        view.SetTimerText(Formatter::EndsIn(model.SecondsLeft().Value()));
    });
}

} // namespace Driftwood
