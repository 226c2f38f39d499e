#pragma once

#include "platform/ui/Image.h"

namespace Driftwood {

/// A progress bar: stretches its fill over the first part of the fill's parent, rounded end and all.
class Slider : public Component {
public:
    Slider(Node& node, Image& fill) : Component(node), _fill(fill) { SetValue(0); }

    Image& Fill() const { return _fill; }
    float Value() const { return _value; }
    /// Clamped to the range from 0 to 1.
    void SetValue(float value) {
        _value = Clamp01(value);
        _fill.Transform().SetAnchors({0, 0}, {_value, 1});
    }

private:
    Image& _fill;
    float _value = 0;
};

} // namespace Driftwood
