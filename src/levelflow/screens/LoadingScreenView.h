#pragma once

#include "platform/tasks/Task.h"
#include "platform/ui/Image.h"

namespace Driftwood {

/// Covers the screen between two scenes.
class LoadingScreenView final : public View {
public:
    /// Starts as the bare backdrop, with no logo.
    LoadingScreenView(Node& node, Sprite backdrop);

    /// Closes in on the scene behind it like an iris, and the logo appears where that shuts.
    Task<> Show(CancellationToken token);
    Task<> HideAndDestroy();

private:
    void Reveal(float progress);

    Image& _background;
    SoftMask& _logoMask;
    Image& _logoImage;
    Vec2 _originalLogoSize;
};

} // namespace Driftwood
