/*
 * Turns the configured product lists into typed definitions and indexes them. Each list goes
 * through ReadList, which reads the fields common to all products, then those of the list's own
 * type through an overload of ReadDetails, and registers the finished entry. The indexes hold
 * pointers into the lists, so a list must have its final size before its first entry is
 * registered. Broken entries are reported through Fail at the key concerned.
 */
#include "economy/iap/IapCatalogue.h"

#include "platform/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/assets/ConfigReader.h"

#include <fmt/format.h>

namespace Driftwood {
namespace {

/// As many as the analytics event of a transaction can carry.
constexpr size_t KMaxPayoutLines = 9;

std::vector<ItemDto> ReadPayouts(const ConfigReader& lines, const IItemCatalog& items) {
    std::vector<ItemDto> payouts = ItemDto::ReadList(lines, items);
    if (payouts.size() > KMaxPayoutLines) lines.Fail(fmt::format("expected at most {} lines", KMaxPayoutLines));
    // Two lines for item 7 give it a count of 2 and fail, even if their amounts differ.
    for (const ItemDto& line : payouts)
        if (std::ranges::count(payouts, line.Id, &ItemDto::Id) > 1) lines.Fail("expected each item only once");
    return payouts;
}

IapDefinitionData ReadProduct(const ConfigReader& entry, IapType type, const IItemCatalog& items) {
    // The entry repeats its type as a number, such as 1 for a bundle offer, and it has to match
    // the list it stands in.
    if (entry.Get<int>("_iapType") != static_cast<int>(type))
        entry["_iapType"].Fail(fmt::format("expected {} in this list", static_cast<int>(type)));
    return {entry.Get<int>("_id"),
            entry.Get<std::string>("_storeId"),
            entry["_productType"].AsEnum(ProductType::Subscription),
            type,
            ReadPayouts(entry["_payouts"], items),
            entry.Get("_customShopBackground", Sprite{})};
}

// Chosen only for the plain definitions of the other offers, which have no fields of their own.
void ReadDetails(const ConfigReader&, IapDefinitionData&) {}

void ReadDetails(const ConfigReader& entry, CoinIapPackageDefinitionData& package) {
    package.VisibleInMinimizedShop = entry.Get<bool>("_visibleInMinimizedShop");
}

// Serves progression offers too: overload resolution prefers the nearer base class, so they need a
// name term, a banner type and a priority as well.
void ReadDetails(const ConfigReader& entry, BundleOfferDefinitionData& bundle) {
    bundle.NameTerm = entry.Get<std::string>("_nameTerm");
    if (!Engine::Current().Content().FindText(bundle.NameTerm)) entry["_nameTerm"].Fail("expected a term of the texts");
    bundle.BannerType = entry["_bannerType"].AsEnum(BundleOfferBannerType::Popular);
    bundle.Priority = entry.Get<int>("_priority");
}

} // namespace

IapCatalogue::IapCatalogue(const ConfigReader& reader, const IItemCatalog& items) {
    // All lists share the id and store id indexes, so an id used by a coin package and a bundle is
    // reported at the bundle, which is read later.
    ReadList(reader["_coinPackages"], IapType::CoinPackage, items, _coinPackages);
    ReadList(reader["_bundleOffers"], IapType::BundleOffer, items, _bundleOffers);
    ReadList(reader["_progressionOffers"], IapType::ProgressionOffer, items, _progressionOffers);
    ReadList(reader["_otherOffers"], IapType::PermanentMatchBarExtension, items, _otherOffers);
    if (_otherOffers.empty()) reader["_otherOffers"].Fail("expected the permanent match bar extension");
}

template <class TDefinition>
void IapCatalogue::ReadList(const ConfigReader& list, IapType type, const IItemCatalog& items,
                            std::vector<TDefinition>& into) {
    const std::vector<ConfigReader> entries = list.Items();
    // Sized once, before any address is taken. Growing the vector inside the loop could move its
    // elements and leave dangling pointers in the indexes.
    into.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        // Assigns the base part alone; the fields that TDefinition adds keep their defaults until
        // ReadDetails fills them.
        static_cast<IapDefinitionData&>(into[i]) = ReadProduct(entries[i], type, items);
        ReadDetails(entries[i], into[i]);
        Register(entries[i], into[i]);
    }
}

void IapCatalogue::Register(const ConfigReader& entry, const IapDefinitionData& definition) {
    if (!_iapsById.TryAdd(definition.Id, &definition)) entry["_id"].Fail("expected an id that no other product has");
    if (!_iapsByStoreId.TryAdd(definition.StoreId, &definition))
        entry["_storeId"].Fail("expected a store id that no other product has");
    // The first product of a type creates its list, so a type without products has no key here.
    _iapsByIapType[definition.IapType].push_back(&definition);
}

} // namespace Driftwood
