/*
 * Presents a level's data as an ILevelConfig with a fixed id, so a test level can be used wherever
 * that interface is expected.
 */
#pragma once

#include "gameplay/level/ILevelConfig.h"

namespace Driftwood {

class TestLevelConfig final : public ILevelConfig {
public:
    explicit TestLevelConfig(LevelData data) : _data(std::move(data)) {}

    const std::string& LevelId() const override { return _levelId; }
    const LevelData& Data() const override { return _data; }

private:
    std::string _levelId = "Test Level";
    LevelData _data;
};

} // namespace Driftwood
