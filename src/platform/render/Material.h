#pragma once

namespace Driftwood {

/// How a sprite is shaded. All kinds go through the same batch.
struct Material {
    enum class Kind { Plain, Additive, Shine, Blurred };

    Kind Shading = Kind::Plain;
    /// Where the streak of light is: outside the sprite at 0 and at 1, crossing it in between.
    float ShineLocation = 0;
};

/// The materials that the whole game shares.
struct MaterialSet {
    Material Plain;
    Material Additive{Material::Kind::Additive};
    Material Blurred{Material::Kind::Blurred};
    Material Shine{Material::Kind::Shine};
    Material InfrequentShine{Material::Kind::Shine};
};

MaterialSet& SharedMaterials();

} // namespace Driftwood
