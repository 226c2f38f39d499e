#pragma once

#include "gameplay/level/LevelData.h"

namespace Driftwood {

class ILevelConfig {
public:
    virtual ~ILevelConfig() = default;

    /// Stays with the level when the catalogue is reordered.
    virtual const std::string& LevelId() const = 0;
    virtual const LevelData& Data() const = 0;
};

} // namespace Driftwood
