#pragma once

#include "levelflow/hud/HudPill.h"
#include "platform/text/Label.h"

namespace Driftwood {

/// Fills its node, which should be about KSize.
class HudCoinsView final : public View {
public:
    static constexpr Vec2 KSize = HudPill::KSize;

    explicit HudCoinsView(Node& node) : View(node), _pill(HudPill::Build(node, "icons/coin", "_coinsAmountText")) {}

    void SetCoinsAmount(std::string_view text) { _pill.Text.SetText(text); }
    IButton& Button() const { return _pill.Button; }
    /// Where coins fly to.
    Node& IconCenter() const { return _pill.Icon; }

private:
    HudPill _pill;
};

} // namespace Driftwood
