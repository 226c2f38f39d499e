#pragma once

namespace Driftwood {

/// The main camera draws the world and is what gets blurred; the UI camera draws on top of it.
enum class CameraKind { Main, Ui };

/// Back to front, within one camera.
enum class SortingLayerHash { Default, MatchBar, Effects, Hud, Panels, Overlay };

/// Where a node and its subtree come in the drawing and in the hit test. Ties go by the order of the tree.
struct Sorting {
    SortingLayerHash Layer = SortingLayerHash::Default;
    int Order = 0;
};

} // namespace Driftwood
