#pragma once

#include "platform/scene/Node.h"

namespace Driftwood {

/// Scales its node down about its pivot, never up, so that the node and `margin` around it stay inside its parent's
/// rectangle, however short the screen makes that.
class FitInParent : public Behaviour {
public:
    FitInParent(Node& node, Insets margin) : Behaviour(node), _margin(margin) {}

    void SetMargin(Insets margin) { _margin = margin; }

    void LateUpdate() override { Fit(); }

protected:
    void OnEnable() override { Fit(); }

private:
    void Fit();

    Insets _margin;
};

} // namespace Driftwood
