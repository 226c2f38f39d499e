#pragma once

#include "platform/core/Math.h"
#include "platform/reactive/Property.h"

namespace Driftwood {

/// Where the camera would have to be to frame the tiles that are left.
class IGameCameraModel {
public:
    virtual ~IGameCameraModel() = default;

    virtual Vec2 Position() const = 0;
    /// Half the visible height. Position() is up to date when this publishes.
    virtual const ReadOnlyProperty<float>& OrthoSize() const = 0;
    /// After every fit, also one that leaves the size as it was.
    virtual const Stream<>& OnFitted() const = 0;
    /// The size at which a camera that stands at `position` shows all the tiles.
    virtual float OrthoSizeFrom(Vec2 position) const = 0;
};

} // namespace Driftwood
