#pragma once

#include "foundation/buttons/ReactiveButton.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Kit.h"

namespace Driftwood {

class AbstractPowerUpButtonAnimation;
enum class PowerUpMode;

class PowerUpButtonView final : public View {
public:
    /// `buttonName` is the driver's whole name for it.
    PowerUpButtonView(Node& node, std::string buttonName);

    /// Where the power-up's picture goes, or the animation that brings one. Every image in it is tinted.
    Node& PowerUpIcon() const { return _powerUpIcon; }
    IButton& Button() const { return _button; }

    void SetAmount(std::string_view amount) { _amountGroup.Text.SetText(amount); }
    void SetPrice(std::string_view price) { _coinsGroup.Text.SetText(price); }
    void SetMode(PowerUpMode mode);
    /// Throws if the icon has no animation.
    Task<> PlayAnimation();
    void AnimateBounce();

private:
    void RefreshIcon();

    ReactiveButton& _button;
    Image& _lock;
    Node& _powerUpIcon;
    Kit::Badge _amountGroup;
    Kit::Badge _coinsGroup;
    Image& _adGroup;
    Tween _jumpTween;
    int _animationsPlaying = 0;
};

} // namespace Driftwood
