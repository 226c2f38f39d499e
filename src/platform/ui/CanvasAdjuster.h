#pragma once

#include "platform/ui/Canvas.h"

namespace Driftwood {

/// Makes its node's canvas gain height on screens narrower than 9:16, where it would otherwise lose width.
class CanvasAdjuster : public Behaviour {
public:
    /// Throws if the node has no canvas.
    explicit CanvasAdjuster(Node& node);

    /// Keeps `content`, a child of the canvas, between the notch and the bottom inset.
    void KeepInSafeArea(Node& content);

    void Update() override;

protected:
    void OnEnable() override { Update(); }

private:
    Canvas& _canvas;
    Vec2 _originalSize;
    Handle<Node> _contentRectTransform;
};

} // namespace Driftwood
