/*
 * Keeps one set of shared materials in the engine's singleton store.
 */
#include "platform/render/Material.h"

#include "platform/Engine.h"

namespace Driftwood {

MaterialSet& SharedMaterials() {
    return Engine::Current().Singleton<MaterialSet>();
}

} // namespace Driftwood
