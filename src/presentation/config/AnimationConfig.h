/*
 * Declares the animation settings that are filled from a configuration reader on construction.
 */
#pragma once

#include "platform/di/Implements.h"
#include "presentation/config/IAnimationConfig.h"

namespace Driftwood {

class AnimationConfig final : public Implements<IAnimationConfig> {
public:
    explicit AnimationConfig(const ConfigReader& reader);
};

} // namespace Driftwood
