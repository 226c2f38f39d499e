#pragma once

#include "platform/scene/Component.h"

namespace Driftwood {

/// One star's marker on a score meter. Fills its node.
class StarView final : public View {
public:
    explicit StarView(Node& node);

    /// With `celebrate`, a star that was empty pops in.
    void SetIsFilled(bool filled, bool celebrate);

private:
    Node& _filledStar;
};

} // namespace Driftwood
