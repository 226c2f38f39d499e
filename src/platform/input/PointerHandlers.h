#pragma once

#include "platform/core/Math.h"

namespace Driftwood {

struct PointerEventData {
    /// In pixels from the lower left corner of the screen.
    Vec2 Position;
};

/// For a component that reacts to the finger on a hit area of its node or below it.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEventData&) {}
    /// Follows every OnPointerDown: on release, or when the press turns into somebody's drag.
    virtual void OnPointerUp(const PointerEventData&) {}
    /// Released over the handler that was pressed, with no drag in between.
    virtual void OnPointerClick(const PointerEventData&) {}
    /// Whether this is a control that a tap would work now. The driver lists those.
    virtual bool IsTapTarget() const { return false; }
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    virtual void OnBeginDrag(const PointerEventData& event) = 0;
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

} // namespace Driftwood
