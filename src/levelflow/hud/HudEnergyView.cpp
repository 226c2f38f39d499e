/*
 * Adds a fill bar and a countdown to the shared HUD pill, and passes the presenter's texts and
 * fill on to them.
 */
#include "levelflow/hud/HudEnergyView.h"

#include "platform/ui/Kit.h"

namespace Driftwood {

// The bar goes into the pill's well, which keeps it behind the text and the icon. The pill must be
// built first to provide that well.
HudEnergyView::HudEnergyView(Node& node)
    : View(node),
      _pill(HudPill::Build(node, "icons/heart", "_energyText")),
      _barImage(Kit::AddImage(_pill.Well, "ui/bar_green", Place::Fill({.Left = 16, .Right = 16}))),
      _timer(Kit::AddImage(node, "ui/pill", Place::Bottom({12, 0}, {176, 54})).Transform()),
      _timeLeftText(Kit::AddLabel(_timer, "_timeLeftText", {}, Theme::KNumber.Sized(32), Place::Fill({16, 6, 16, 6}))) {
}

void HudEnergyView::SetEnergyText(std::string_view text) {
    _pill.Text.SetText(text);
}

void HudEnergyView::SetTimeLeftText(std::string_view text) {
    _timeLeftText.SetText(text);
    _timer.SetActive(!text.empty());
}

void HudEnergyView::SetBarFill(float fill) {
    _barImage.SetFillAmount(fill);
}

} // namespace Driftwood
