/*
 * Builds a starting savegame by asking each section for its own initial state. Energy alone needs
 * an outside value, the configured maximum, which is read again at each Create call.
 */
#pragma once

#include "economy/energy/IEnergyConfig.h"
#include "foundation/savegame/SavegameFactory.h"

namespace Driftwood {

class SavegameDataFactory final : public Implements<ISavegameDataFactory> {
public:
    explicit SavegameDataFactory(const IEnergyConfig& energyConfig) : _energyConfig(energyConfig) {}

    SavegameData Create() const override {
        return {.Currencies = CurrenciesSavegame::Create(),
                .Energy = EnergySavegame::Create(_energyConfig.MaxEnergy()),
                .PowerUpsSavegame = PowerUpsSavegame::Create(),
                .Progress = ProgressSavegame::Create(),
                .Tutorial = TutorialSavegame::Create(),
                .Flags = FlagsSavegame::Create(),
                .Analytics = AnalyticsSavegame::Create(),
                .Quests = QuestsSavegame::Create(),
                .Iaps = IapSavegame::Create()};
    }

private:
    // Kept by reference, so the configuration has to outlive this factory.
    const IEnergyConfig& _energyConfig;
};

} // namespace Driftwood
