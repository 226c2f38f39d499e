#pragma once

#include "platform/assets/Sprite.h"
#include "platform/core/OrderedMap.h"

#include <string>

namespace Driftwood {

class ConfigReader;

struct StoreListing {
    std::string Title;
    std::string Price;
    Sprite Picture;
};

/// What a real store would have been told about each product, by product id.
struct StoreListings {
    explicit StoreListings(const ConfigReader& reader);

    OrderedMap<std::string, StoreListing> ById;
};

} // namespace Driftwood
