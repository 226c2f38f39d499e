/*
 * Keeps one observable on/off flag for each power-up type. Callers switch the flags singly or all
 * together, and observers follow them through GetEnabled. All flags start off, so a power-up has
 * to be enabled explicitly.
 */
#pragma once

#include "gameplay/powerups/IPowerUpsControlModel.h"
#include "platform/core/OrderedMap.h"

namespace Driftwood {

class PowerUpsControlModel final : public Implements<IPowerUpsControl> {
public:
    explicit PowerUpsControlModel(IDisposer& disposer) {
        for (const PowerUpType type : KPowerUpTypes) {
            // Every type gets its entry up front, because the methods below look flags up without
            // adding missing ones.
            _enabled.TryAdd(type, ReactiveProperty<bool>{false});
            // Registers the property inside the map, not the temporary it was made from.
            _enabled.At(type).AddTo(disposer);
        }
    }

    void Disable(PowerUpType type) override { _enabled.At(type).SetValue(false); }
    void DisableAll() override { SetAll(false); }
    void EnableAll() override { SetAll(true); }
    void Enable(PowerUpType type) override { _enabled.At(type).SetValue(true); }
    const ReadOnlyProperty<bool>& GetEnabled(PowerUpType type) const override { return _enabled.At(type); }

private:
    void SetAll(bool enabled) {
        for (auto& [type, flag] : _enabled) flag.SetValue(enabled);
    }

    OrderedMap<PowerUpType, ReactiveProperty<bool>> _enabled;
};

} // namespace Driftwood
