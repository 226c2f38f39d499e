/*
 * Keeps the HUD's lives pill up to date from two sources: the delayed counter for the lives, and
 * the energy facade for the discount and the countdowns. Initialize sets up the subscriptions, and
 * each callback reads the current values afresh instead of using what the stream carried.
 */
#include "levelflow/hud/HudEnergyPresenter.h"

#include "economy/energy/EnergyFacade.h"
#include "economy/energy/IEnergyConfig.h"
#include "foundation/panels/IPanelManagementService.h"
#include "levelflow/hud/HudEnergyView.h"
#include "levelflow/hud/IHudEnergyModel.h"
#include "levelflow/text/Formatter.h"
#include "levelflow/text/InlineSprites.h"

namespace Driftwood {

class ShopEnergyPanelView;

namespace {

/// A discount can run for hours, which the lives' countdown would leave out.
std::string TimerText(double seconds) {
    constexpr int KSecondsPerHour = 3600;
    // Exactly zero means that nothing is running, and the empty text makes the view hide its
    // timer.
    if (seconds == 0) return {};
    // 3600 seconds take the long format, while 3599 take the format of the lives' countdown.
    // Negative values go to the latter too.
    const bool showsHours = seconds > 0 && Formatter::WholeSeconds(seconds) >= KSecondsPerHour;
    return showsHours ? Formatter::LongTime(seconds) : Formatter::LivesTimeLeft(seconds);
}

} // namespace

void HudEnergyPresenter::Initialize() {
    const Stream<> discountChanged = _energy.DiscountedEnergyActive().AsUnit();
    // A discount changes the text even when the number of lives stays the same, so both trigger a
    // redraw.
    discountChanged.Merge(_hudEnergy.DelayedAmount().AsUnit()).Subscribe(_disposer, [this] { ShowLives(); });

    // The timers publish every frame, but their text changes only once a second.
    discountChanged.Merge(_energy.SecondsLeftToRefill().Merge(_energy.DiscountedEnergySecondsLeft()).AsUnit())
        .Select([this](Unit) { return std::pair{SecondsLeft() <=> 0, Formatter::WholeSeconds(SecondsLeft())}; })
        .DistinctUntilChanged()
        .Subscribe(_disposer, [this] { _view.SetTimeLeftText(TimerText(SecondsLeft())); });

    _view.Button().OnButtonClicked().Subscribe(_disposer, [this] { _panels.Open<ShopEnergyPanelView>(); });
}

void HudEnergyPresenter::ShowLives() {
    const int lives = _hudEnergy.DelayedAmount().Value();
    const bool discounted = _energy.DiscountedEnergyActive().Value();
    _view.SetEnergyText(discounted ? InlineSprites::Infinite : Formatter::XoutY(lives, _config.MaxEnergy()));
    // The casts prevent integer division: 2 lives of 5 fill 0.4 of the bar instead of 0. The
    // maximum must not be zero. The bar follows the lives even while the text shows the infinity
    // sprite.
    _view.SetBarFill(static_cast<float>(lives) / static_cast<float>(_config.MaxEnergy()));
}

double HudEnergyPresenter::SecondsLeft() const {
    const bool discounted = _energy.DiscountedEnergyActive().Value();
    return (discounted ? _energy.DiscountedEnergySecondsLeft() : _energy.SecondsLeftToRefill()).Value();
}

} // namespace Driftwood
