#pragma once

#include "platform/scene/Component.h"
#include "services/sdk/AttributionConfig.h"

namespace Driftwood {

/// The attribution service's place in the scene. It shows nothing.
class AdjustView final : public Component {
public:
    AdjustView(Node& node, const AttributionConfig& config) : Component(node), _adjust(config.Settings) {}

    const AttributionSettings& Adjust() const { return _adjust; }

private:
    const AttributionSettings& _adjust;
};

} // namespace Driftwood
