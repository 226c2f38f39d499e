/*
 * Checks the rules that the shop, energy and item configs have to keep, and that the real ones
 * agree with each other. For a refusal, one value of a config is replaced, the catalogue is built
 * from the result, and its error message is compared. The remaining tests read the configs
 * unchanged.
 */
#include "economy/energy/EnergyConfig.h"
#include "economy/iap/IapCatalogue.h"
#include "economy/items/ItemCatalog.h"
#include "economy/shop/IgpCatalogue.h"
#include "platform/device/store/StoreListings.h"
#include "support/Refusal.h"

#include <gmock/gmock.h>

namespace Driftwood {
namespace {

class Catalogues : public testing::Test {
protected:
    // Declared before the item catalogue, so it exists when the config is opened and is destroyed
    // after it.
    TestEngine _engine;
    const ItemCatalog _items{ConfigReader::Open("item_catalog")};
};

TEST_F(Catalogues, StoreCatalogueIsRefusedWithFileFieldAndReason) {
    const struct {
        // Path of the replaced value. The message writes the same place with dots and brackets, so
        // "/_coinPackages/1/_payouts" becomes "_coinPackages[1]._payouts".
        const char* pointer;
        // JSON text, which is why a string brings its own quotes and a number has none.
        const char* value;
        // Message without the file name, which the loop puts in front. The field named need not be
        // the one replaced: an item listed twice is reported for the whole "_payouts" list.
        const char* expected;
    } cases[] = {
        {"/_bundleOffers/0/_id", "1", "_bundleOffers[0]._id: expected an id that no other product has"},
        {"/_otherOffers/0/_storeId", R"("coins_1")",
         "_otherOffers[0]._storeId: expected a store id that no other product has"},
        {"/_coinPackages/1/_payouts/0/_item", "77",
         "_coinPackages[1]._payouts[0]._item: expected the id of an item of the catalog"},
        {"/_coinPackages/1/_payouts/0/_amount", "0",
         "_coinPackages[1]._payouts[0]._amount: expected a whole number from 1 to 2147483647"},
        {"/_bundleOffers/0/_payouts/1/_item", "1", "_bundleOffers[0]._payouts: expected each item only once"},
        {"/_bundleOffers/0/_nameTerm", R"("nameless")", "_bundleOffers[0]._nameTerm: expected a term of the texts"},
        {"/_otherOffers/0/_iapType", "1", "_otherOffers[0]._iapType: expected 3 in this list"},
        {"/_otherOffers", "[]", "_otherOffers: expected the permanent match bar extension"},
    };
    // The whole message has to match, so rewording a rule in the catalogue means changing its row
    // here.
    for (const auto& [pointer, value, expected] : cases)
        EXPECT_EQ(Refusal<IapCatalogue>("iap_catalogue", pointer, value, _items),
                  std::string{"iap_catalogue: "} + expected);
}

// Only the telling part of each message is compared here, not the file and the field.
TEST_F(Catalogues, ItemsLivesAndCoinPricesAreRefusedWhenTheyBreakARule) {
    using testing::HasSubstr;
    EXPECT_THAT(Refusal<ItemCatalog>("item_catalog", "/_itemsCatalog/2/_id", "1"), HasSubstr("no other item has"));
    // A discount is known by its minutes, and 2 is none of the three lengths allowed.
    EXPECT_THAT(Refusal<ItemCatalog>("item_catalog", "/_itemsCatalog/6/_item/_discountedEnergyType", "2"),
                HasSubstr("1, 30 or 120"));
    EXPECT_THAT(Refusal<EnergyConfig>("energy", "/_refillTimeInMinutes", "0", _items), HasSubstr("from 1 to"));
    EXPECT_THAT(Refusal<EnergyConfig>("energy", "/_oneLevelPayment", "[]", _items), HasSubstr("expected lives"));
    // Item 2 is energy, which exists in the catalogue but cannot serve as a price.
    EXPECT_THAT(Refusal<IgpCatalogue>("igp_catalogue", "/_energyShopPackages/0/_cost/_item", "2", _items),
                HasSubstr("expected a currency"));
    EXPECT_THAT(Refusal<IgpCatalogue>("igp_catalogue", "/_energyShopPackages/0/_payout", "[]", _items),
                HasSubstr("at least one line"));
    EXPECT_THAT(Refusal<IgpCatalogue>("igp_catalogue", "/_energyShopPackages", "[]", _items),
                HasSubstr("at least 3 packages"));
}

TEST_F(Catalogues, TheStoreListsEveryProductAndRevivesCostWhatTheirButtonsSay) {
    const IapCatalogue catalogue{ConfigReader::Open("iap_catalogue"), _items};
    const StoreListings listings{ConfigReader::Open("store_listings")};
    // This goes one way only: a product without a listing fails, a listing without a product goes
    // unnoticed.
    for (const auto& [storeId, definition] : catalogue.IapsByStoreIdDictionary())
        EXPECT_TRUE(listings.ById.Contains(storeId)) << storeId;

    // Compares the first line of each price with the fixed amounts, so a new price in the config
    // fails here until the buttons are looked at too.
    EXPECT_EQ(_items.Coin90Dto().front().Amount, 90);
    EXPECT_EQ(_items.Coin150Dto().front().Amount, 150);
}

TEST_F(Catalogues, ItemsAreNamedAndMissingOnesThrow) {
    // Keyed by item id, not by position in the list. An item with a kind has it after its group,
    // as in "PowerUps Shuffle", while energy stands alone.
    const std::pair<int, const char*> names[] = {
        {1, "Currencies Coins"}, {2, "Energy"}, {4, "PowerUps Shuffle"}, {8, "DiscountedEnergy _30min"}};
    for (const auto& [id, name] : names) EXPECT_EQ(_items.GetItem(id).Item.Name(), name);
    EXPECT_THAT([&] { _items.GetItem(77); }, testing::ThrowsMessage<std::out_of_range>("Item not found :77"));
}

} // namespace
} // namespace Driftwood
