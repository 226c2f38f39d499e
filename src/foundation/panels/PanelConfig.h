#pragma once

#include "platform/assets/ConfigReader.h"
#include "platform/tween/Tweens.h"

namespace Driftwood {

class IPanelConfig {
public:
    virtual ~IPanelConfig() = default;

    virtual Tween CreateShowAnimation(Node& rect, float xOffsetPosition, std::function<void()> onPlay) const = 0;
};

/// How a panel comes and goes. Its tweens run on unscaled time and can be replayed.
class PanelConfig final : public IPanelConfig {
public:
    enum class PanelAnimationType { SlideHorizontal, ScaleUp_and_Down };

    explicit PanelConfig(const ConfigReader& reader);

    float AnimateInDuration() const { return _animateInDuration; }
    float AnimateOutDuration() const { return _animateOutDuration; }
    const Easing& AnimateInEase() const { return _animateInEase; }
    const Easing& AnimateOutEase() const { return _animateOutEase; }

    /// Both put `rect` at its start values at once.
    Tween CreateShowAnimation(Node& rect, float xOffsetPosition, std::function<void()> onPlay) const override;
    Tween CreateHideAnimation(Node& rect, float xOffsetPosition, std::function<void()> onStepComplete) const;

    Tween CreateSlideInAnimation(Node& rect, float xOffsetPosition) const;
    Tween CreateSlideOutAnimation(Node& rect, float xOffsetPosition) const;

private:
    Tween CreateScaleInAnimation(Node& rect) const;
    Tween CreateScaleOutAnimation(Node& rect) const;

    PanelAnimationType _panelAnimationType;
    float _animateInDuration;
    Easing _animateInEase;
    Vec3 _animateInVector3;
    float _animateOutDuration;
    Easing _animateOutEase;
    Vec3 _animateOutVector3;
};

/// The game's ways of showing a panel; each view picks one.
struct PanelConfigs {
    explicit PanelConfigs(const ConfigReader& reader)
        : Slide(reader["_slide"]), Pop(reader["_pop"]), Dialog(reader["_dialog"]), Toaster(reader["_toaster"]) {}

    PanelConfig Slide;
    PanelConfig Pop;
    PanelConfig Dialog;
    PanelConfig Toaster;
};

} // namespace Driftwood
