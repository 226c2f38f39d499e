#pragma once

#include "platform/input/HitArea.h"
#include "platform/input/PointerHandlers.h"
#include "platform/reactive/Property.h"

namespace Driftwood {

/// Makes its node's rectangle a switch that a click flips. How it looks is up to whoever observes it.
class Toggle : public Component, public IPointerHandler {
public:
    explicit Toggle(Node& node) : Component(node) { node.Add<HitArea>(); }

    const ReadOnlyProperty<bool>& IsOn() const { return _isOn; }
    void SetIsOn(bool on) { _isOn.SetValue(on); }

    void OnPointerClick(const PointerEventData&) override { SetIsOn(!_isOn.Value()); }
    bool IsTapTarget() const override { return true; }

private:
    ReactiveProperty<bool> _isOn;
};

} // namespace Driftwood
