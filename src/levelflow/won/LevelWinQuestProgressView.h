#pragma once

#include "platform/tween/Tween.h"
#include "platform/ui/Kit.h"

namespace Driftwood {

/// The strip that rises from the bottom of the screen while a quest's goal fills. It moves on unscaled time.
class LevelWinQuestProgressView final : public View {
public:
    /// Places its node itself, at the bottom of the parent.
    explicit LevelWinQuestProgressView(Node& node);

    void SetIcon(Sprite icon) { _icon.SetSprite(icon); }
    /// Where the resources fly to.
    Node& IconTransform() const { return _icon.Transform(); }
    void SetProgress(int acquired, int required);

    Task<> Show(CancellationToken token);
    Task<> Hide(CancellationToken token);
    Task<> AnimateProgress(int acquired, int required, CancellationToken token);
    Task<> AnimateCheckmark(CancellationToken token);

private:
    Task<> AnimateFill(float fillAmount, CancellationToken token);

    Node& _plank;
    Slider& _slider;
    Label& _progressText;
    Image& _icon;
    Node& _checkMark;
    Tween _fillTween;
};

} // namespace Driftwood
