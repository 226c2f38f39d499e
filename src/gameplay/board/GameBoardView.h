#pragma once

#include "platform/ui/Kit.h"

namespace Driftwood {

/// The parent of the board's tiles, at the world's origin, and the shallows that they lie in.
class GameBoardView final : public View {
public:
    explicit GameBoardView(Node& node) : View(node) {
        Node& scenery = node.AddChild("Backdrop");
        Kit::MakeCanvas(scenery, {SortingLayerHash::Default, -1000}, CameraKind::Main);
        Kit::AddBackdrop(scenery, "backdrops/gameplay");
    }
};

} // namespace Driftwood
