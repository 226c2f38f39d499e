#pragma once

#include "economy/items/ItemDto.h"
#include "platform/assets/Sprite.h"

#include <string>
#include <vector>

namespace Driftwood {

/// A chest of the star track.
struct PayoutItemMapping {
    /// The star total at which it can be claimed.
    int StarsCount = 0;
    std::vector<ItemDto> Payout;
};

class IStarProgressConfig {
public:
    virtual ~IStarProgressConfig() = default;

    /// At least one, with strictly rising star counts.
    virtual const std::vector<PayoutItemMapping>& PayoutItemMappings() const = 0;
    /// The star that flies from a level to the bar.
    virtual Sprite StartIcon() const = 0;
    /// The pages of the dialogue that comes with the first chest, as texts.
    virtual const std::vector<std::string>& TutorialDialog() const = 0;
};

} // namespace Driftwood
