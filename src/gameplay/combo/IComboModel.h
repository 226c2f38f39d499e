#pragma once

#include "platform/di/Implements.h"
#include "platform/reactive/Property.h"

namespace Driftwood {

class IComboSystemTrigger {
public:
    virtual ~IComboSystemTrigger() = default;

    /// Counts one triple, which may raise the level, and restarts the countdown.
    virtual void ComboTrigger() = 0;
};

class ICheatComboSystemModel {
public:
    virtual ~ICheatComboSystemModel() = default;

    virtual void CheatMatch() = 0;
};

/// Quick matches raise the combo level, which multiplies the score. It falls back to 1 when its countdown runs out.
///
/// The countdown stands still during a power-up's animation, while a panel is open, and after the win.
class IComboModel : public Implements<IComboSystemTrigger, ICheatComboSystemModel> {
public:
    /// The level, from 1.
    virtual const ReadOnlyProperty<int>& ComboCount() const = 0;
    /// The points in hand, as a share of what the level needs.
    virtual const ReadOnlyProperty<float>& FillAmount() const = 0;
    /// The highest level reached so far.
    virtual int MaxCombo() const = 0;
};

} // namespace Driftwood
