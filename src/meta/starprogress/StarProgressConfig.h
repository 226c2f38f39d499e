/*
 * Holds the star track's settings, which are read once in the constructor and then only handed
 * out.
 */
#pragma once

#include "meta/starprogress/IStarProgressConfig.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class StarProgressConfig final : public Implements<IStarProgressConfig> {
public:
    StarProgressConfig(const ConfigReader& reader, const IItemCatalog& items);

    // Refers to this object's own list; the model keeps pointers into it while it works, so it
    // must not change after construction.
    const std::vector<PayoutItemMapping>& PayoutItemMappings() const override { return _progressRewards; }
    Sprite StartIcon() const override { return _starIcon; }
    const std::vector<std::string>& TutorialDialog() const override { return _tutorialDialog; }

private:
    std::vector<PayoutItemMapping> _progressRewards;
    Sprite _starIcon;
    std::vector<std::string> _tutorialDialog;
};

} // namespace Driftwood
