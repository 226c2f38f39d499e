#pragma once

#include "platform/di/ContainerContext.h"

namespace Driftwood {

/// Carries the container of everything that is bound to one loaded savegame.
class SavegameContextView final : public ContainerContext {
public:
    SavegameContextView(Node& node, const ContainerContext& root) : ContainerContext(node, &root) {}
};

} // namespace Driftwood
