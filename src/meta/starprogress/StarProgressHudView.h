#pragma once

#include "meta/starprogress/IStarProgressModel.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Driftwood {

class IButton;
class Image;
class Label;
class ReactiveButton;
class Slider;

/// The star total, the way to the next chest, and that chest. It fills its node, which should be about 620 by 110.
class StarProgressHudView final : public View {
public:
    explicit StarProgressHudView(Node& node);

    Node& StarLocation() const { return _star; }
    IButton& ClaimButton() const;

    void SetBarVisible(bool visible);
    void SetTotalStars(int total);
    void SetProgress(StarProgress progress);
    void AnimateProgress(StarProgress progress);
    /// A claimable chest pulses and shines beside a full bar.
    void SetIsClaimable(bool claimable);

private:
    void SetProgressText(StarProgress progress);
    void SetFill(float amount);
    void AnimateFill(float amount);
    Sequence CreatePulse() const;

    Node& _progressBar;
    Slider& _barFill;
    Node& _currentProgressGrp;
    Label& _currentProgressText;
    Node& _star;
    Label& _totalStarCountText;
    Image& _chestImage;
    ReactiveButton& _claimButton;
    Sequence _seq;
    Tween _seqFill;
};

} // namespace Driftwood
