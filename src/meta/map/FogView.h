#pragma once

#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"

namespace Driftwood {

/// Rolling puffs over a solid bank, from its node upwards. The bank stands for as long as the puffs keep coming.
class FogView final : public Behaviour {
public:
    explicit FogView(Node& node);

    ParticleSystem& Puffs() const { return _puffs; }
    /// The highest point that the camera may show while the fog stands.
    Node& UpperBound() const { return _upperBound; }

    void LateUpdate() override;

private:
    Image& _bank;
    ParticleSystem& _puffs;
    Node& _upperBound;
    bool _shownBefore = false;
};

} // namespace Driftwood
