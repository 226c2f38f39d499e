#pragma once

#include "gameplay/level/ILevelConfig.h"

namespace Driftwood {

/// The levels in play order. Their numbers count from 1.
class ILevelsConfig {
public:
    virtual ~ILevelsConfig() = default;

    /// At least 1.
    virtual int LevelCount() const = 0;
    virtual const std::string& Version() const = 0;
    virtual const OrderedMap<std::string, int>& LevelIdToLevelNumber() const = 0;
    /// Throws for a number outside the catalogue.
    virtual const ILevelConfig& GetLevelData(int levelNumber) const = 0;

    const std::string& GetLevelId(int levelNumber) const { return GetLevelData(levelNumber).LevelId(); }
};

} // namespace Driftwood
