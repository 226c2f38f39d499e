#pragma once

#include "gameplay/powerups/PowerUpType.h"
#include "platform/di/Implements.h"
#include "platform/reactive/Property.h"

namespace Driftwood {

/// Switches the level's power-ups off and on. Each power-up switches itself on when the scene starts.
class IPowerUpsControlModel {
public:
    virtual ~IPowerUpsControlModel() = default;

    virtual void Disable(PowerUpType type) = 0;
    virtual void DisableAll() = 0;
    virtual void EnableAll() = 0;
    virtual void Enable(PowerUpType type) = 0;
};

class IPowerUpsControl : public Implements<IPowerUpsControlModel> {
public:
    virtual const ReadOnlyProperty<bool>& GetEnabled(PowerUpType type) const = 0;
};

} // namespace Driftwood
