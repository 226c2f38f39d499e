/*
 * Turns pointer events on a map node into a click stream and a pressed state, both gated by one
 * interactable flag.
 */
#pragma once

#include "platform/input/HitArea.h"
#include "platform/input/PointerHandlers.h"
#include "platform/reactive/Stream.h"

namespace Driftwood {

/// Something on the map that can be tapped. A drag that starts on it moves the map instead.
class AbstractSagaMapButton : public View, public IPointerHandler {
public:
    const Stream<>& OnClick() const { return _onClick; }
    bool IsInteractable() const { return _isInteractable; }
    void SetIsInteractable(bool interactable) {
        _isInteractable = interactable;
        // Releases the press here, because OnPointerUp ignores a button that is off and the
        // pressed look would stay.
        if (!interactable) SetIsPressed(false);
    }

    void OnPointerClick(const PointerEventData&) override {
        if (_isInteractable) _onClick.Publish();
    }
    void OnPointerDown(const PointerEventData&) override {
        if (_isInteractable) SetIsPressed(true);
    }
    void OnPointerUp(const PointerEventData&) override {
        if (_isInteractable) SetIsPressed(false);
    }
    bool IsTapTarget() const override { return _isInteractable; }

protected:
    AbstractSagaMapButton(Node& node, Vec2 size) : View(node) {
        node.SetSize(size);
        node.Add<HitArea>();
    }

    virtual void SetIsPressed(bool) {}

private:
    Subject<> _onClick;
    // Off at first, so taps publish nothing until someone calls SetIsInteractable(true).
    bool _isInteractable = false;
};

} // namespace Driftwood
