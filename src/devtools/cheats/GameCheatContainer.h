/*
 * Declares the debug panel for the game itself, whose options are grouped by private helpers that
 * the constructor calls. Services needed after construction by several options are kept as
 * references, while those used by a few callbacks are captured there and not stored.
 */
#pragma once

#include "devtools/cheats/CheatContainer.h"

namespace Driftwood {

// Forward declarations are enough, as the header uses these types just by reference; the source
// file includes the full definitions.
class ICheatCurrenciesPersistence;
class ICheatDiscountedEnergyModel;
class ICheatEnergyModel;
class ICheatLevelProgressModel;
class ICheatTutorialPersistence;
class IEnergyModel;
class ILevelsConfig;
class IPowerUpsPersistence;
class IProgressPersistence;
class IQuestProvider;
class ISceneManagementService;
class ITutorialLevelInfoModelPool;

/// Jumps between levels, and fills or empties what the player owns.
class GameCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "Game";

    GameCheatContainer(const ILevelsConfig& levels, IProgressPersistence& progress,
                       ICheatLevelProgressModel& levelProgress, ISceneManagementService& scenes,
                       const ITutorialLevelInfoModelPool& tutorialLevels, IEnergyModel& energy,
                       ICheatEnergyModel& cheatEnergy, ICheatDiscountedEnergyModel& discountedEnergy,
                       IPowerUpsPersistence& powerUps, ICheatTutorialPersistence& tutorials,
                       ICheatCurrenciesPersistence& currencies, const IQuestProvider& quests);

private:
    void AddLevelOptions();
    void AddEnergyOptions(ICheatEnergyModel& cheatEnergy, ICheatDiscountedEnergyModel& discountedEnergy);
    void AddPowerUpOptions(IPowerUpsPersistence& powerUps);

    /// As if every earlier level had been won with three stars.
    void AdvanceToLevelNumber();
    void PlayNextTutorialLevel();
    void Play(int level);
    int ClampToCatalogue(int level) const;

    // The container owns none of these services, so they must outlive it.
    const ILevelsConfig& _levels;
    IProgressPersistence& _progress;
    ICheatLevelProgressModel& _levelProgress;
    ISceneManagementService& _scenes;
    const ITutorialLevelInfoModelPool& _tutorialLevels;
    IEnergyModel& _energy;
    // The number picked on the panel, starting at the player's current level. It changes nothing
    // in the game until LoadLevel or SetLevel applies it, and Play does not update it.
    int _levelNumber;
};

} // namespace Driftwood
