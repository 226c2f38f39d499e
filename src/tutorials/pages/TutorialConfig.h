/*
 * Holds the checked tutorials and bubble heights, both filled on construction and read-only from
 * then on.
 */
#pragma once

#include "platform/di/Implements.h"
#include "tutorials/pages/ITutorialConfig.h"

namespace Driftwood {

class ILevelsConfig;

class TutorialConfig final : public Implements<ITutorialConfig> {
public:
    // The levels serve to check level ids here and aren't kept.
    TutorialConfig(const ConfigReader& reader, const ILevelsConfig& levels);

    const TutorialSettings& GetTutorialSettings(TutorialId tutorialId) const override;
    int GetPosition(TutorialStepSettings::DialogPosition dialogPosition) const override;
    const OrderedMap<TutorialId, TutorialSettings>& Tutorials() const override { return _tutorialsById; }

private:
    // Never changed after construction, so references handed out stay valid.
    OrderedMap<TutorialId, TutorialSettings> _tutorialsById;
    OrderedMap<TutorialStepSettings::DialogPosition, int> _tutorialPositionMappings;
};

} // namespace Driftwood
