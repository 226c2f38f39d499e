#pragma once

#include "foundation/extensions/SingletonBase.h"
#include "platform/di/ContainerContext.h"

namespace Driftwood {

/// The containers that outlive scenes. Each is empty while it doesn't exist.
struct Contexts : SingletonBase<Contexts> {
    Handle<ContainerContext> Root;
    /// The parent of the next scene's container.
    Handle<ContainerContext> Savegame;
};

} // namespace Driftwood
