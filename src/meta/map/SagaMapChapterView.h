#pragma once

#include "meta/map/SagaMapLevelView.h"

namespace Driftwood {

/// A stretch of the map, as large as its node, with its levels from the lowest up.
class SagaMapChapterView final : public View {
public:
    using View::View;

    Rect Bounds() const { return Transform().LocalToWorld().BoundsOf(Transform().LocalRect()); }
    const std::vector<SagaMapLevelView*>& LevelViews() const { return _levelViews; }
    void AddLevel(SagaMapLevelView& level) { _levelViews.push_back(&level); }

private:
    std::vector<SagaMapLevelView*> _levelViews;
};

} // namespace Driftwood
