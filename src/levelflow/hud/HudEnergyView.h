#pragma once

#include "levelflow/hud/HudPill.h"

namespace Driftwood {

/// Fills its node, which should be about KSize. The timer hangs a little below that.
class HudEnergyView final : public View {
public:
    static constexpr Vec2 KSize = HudPill::KSize;

    explicit HudEnergyView(Node& node);

    void SetEnergyText(std::string_view text);
    /// An empty text hides the timer.
    void SetTimeLeftText(std::string_view text);
    /// Clamped to the range from 0 to 1.
    void SetBarFill(float fill);
    IButton& Button() const { return _pill.Button; }
    /// Where lives fly to and from.
    Node& EnergyTransform() const { return _pill.Icon; }

private:
    HudPill _pill;
    Image& _barImage;
    Node& _timer;
    Label& _timeLeftText;
};

} // namespace Driftwood
