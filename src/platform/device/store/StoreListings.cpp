#include "platform/device/store/StoreListings.h"

#include "platform/assets/ConfigReader.h"
#include "platform/text/Localization.h"

namespace Driftwood {

StoreListings::StoreListings(const ConfigReader& reader) {
    for (const auto& [id, listing] : reader["_listings"].Members())
        ById[id] = {Localize(listing.Get<std::string>("_titleTerm")), listing.Get<std::string>("_price"),
                    listing.Get<Sprite>("_picture")};
}

} // namespace Driftwood
