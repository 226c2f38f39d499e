/*
 * Shows a toggle's state with two images on the same node, of which exactly one is enabled after
 * each change.
 */
#pragma once

#include "platform/ui/Kit.h"
#include "platform/ui/Toggle.h"

namespace Driftwood {

/// An on/off switch that fills its node.
class ReactiveToggle final : public Toggle {
public:
    explicit ReactiveToggle(Node& node)
        : Toggle(node),
          _background(Kit::AddIcon(node, "ui/toggle_off", Place::Fill())),
          _checkMark(Kit::AddIcon(node, "ui/toggle_on", Place::Fill())),
          _adjustImages(IsOn().Subscribe([this](bool on) {
              _background.SetEnabled(!on);
              _checkMark.SetEnabled(on);
          })) {}

private:
    Image& _background;
    Image& _checkMark;
    // Declared last because its callback uses both images: they are bound before it subscribes.
    Subscription _adjustImages;
};

} // namespace Driftwood
