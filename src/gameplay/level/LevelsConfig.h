/*
 * Declares the level catalogue and its entries. Both are filled in their constructors, which throw
 * on bad input, and offer only read access afterwards.
 */
#pragma once

#include "gameplay/level/ILevelsConfig.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class LevelConfigConfig final : public ILevelConfig {
public:
    explicit LevelConfigConfig(const ConfigReader& reader);

    const std::string& LevelId() const override { return _levelId; }
    const LevelData& Data() const override { return _data; }

private:
    std::string _levelId;
    LevelData _data;
};

class LevelsConfig final : public Implements<ILevelsConfig> {
public:
    explicit LevelsConfig(const ConfigReader& reader);

    int LevelCount() const override { return static_cast<int>(_levels.size()); }
    const std::string& Version() const override { return _version; }
    const OrderedMap<std::string, int>& LevelIdToLevelNumber() const override { return _levelIdToLevelNumber; }
    const ILevelConfig& GetLevelData(int levelNumber) const override;

private:
    std::string _version;
    // GetLevelData returns references into this vector. They hold as long as the catalogue does,
    // because nothing is added after construction.
    std::vector<LevelConfigConfig> _levels;
    // Numbers here are one more than the index into _levels.
    OrderedMap<std::string, int> _levelIdToLevelNumber;
};

} // namespace Driftwood
