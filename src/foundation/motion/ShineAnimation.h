#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Node.h"

namespace Driftwood {

/// Sweeps the streak of light across everything that wears one of the shared shine materials.
class ShineAnimation final : public Behaviour {
public:
    using Behaviour::Behaviour;

    static const Material& DefaultSprite() { return SharedMaterials().Plain; }
    static const Material& DefaultShine() { return SharedMaterials().Shine; }
    static const Material& InfrequentShine() { return SharedMaterials().InfrequentShine; }

    void Update() override;

protected:
    void OnDestroy() override;

private:
    MaterialSet& _materials = SharedMaterials();
    double _time = 0;
};

} // namespace Driftwood
