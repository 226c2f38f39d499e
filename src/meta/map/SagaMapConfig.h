/*
 * Reads the looks of unlocked and locked level nodes from the configuration once and serves them
 * by reference.
 */
#pragma once

#include "platform/assets/ConfigReader.h"
#include "platform/di/Implements.h"

namespace Driftwood {

/// One look of a level node.
struct SagaLevelSettings {
    // The values fill the fields by position, so their order must match the declarations; swapped
    // sprites would compile unnoticed.
    static SagaLevelSettings Read(const ConfigReader& reader) {
        return {reader.Get<Sprite>("_iconNormal"), reader.Get<Sprite>("_iconHard"), reader.Get<Color>("_textColor")};
    }

    Sprite IconNormal;
    Sprite IconHard;
    Color TextColor;
};

class ISagaMapConfig {
public:
    virtual ~ISagaMapConfig() = default;

    virtual const SagaLevelSettings& LevelUnlocked() const = 0;
    virtual const SagaLevelSettings& LevelLocked() const = 0;
};

class SagaMapConfig final : public Implements<ISagaMapConfig> {
public:
    explicit SagaMapConfig(const ConfigReader& reader)
        : _levelCurrent(reader.Get<SagaLevelSettings>("_levelCurrent")),
          _levelLocked(reader.Get<SagaLevelSettings>("_levelLocked")) {}

    // The unlocked look is read from the key _levelCurrent.
    const SagaLevelSettings& LevelUnlocked() const override { return _levelCurrent; }
    const SagaLevelSettings& LevelLocked() const override { return _levelLocked; }

private:
    SagaLevelSettings _levelCurrent;
    SagaLevelSettings _levelLocked;
};

} // namespace Driftwood
