/*
 * Builds the debug options that move the player between levels and change energy, power-ups,
 * coins, tutorials and quests. The constructor registers callbacks, and nothing changes until one
 * is used. Level jumps take two routes: LoadLevel and SetLevel apply the chosen number and rewrite
 * the progress before it, while NextLevel and NextTutorialLevel go through Play, which leaves the
 * records alone.
 */
#include "devtools/cheats/GameCheatContainer.h"

#include "economy/currencies/ICurrenciesPersistence.h"
#include "economy/energy/IDiscountedEnergyModel.h"
#include "economy/energy/IEnergyModel.h"
#include "foundation/scenes/ISceneManagementService.h"
#include "gameplay/level/ILevelsConfig.h"
#include "gameplay/powerups/IPowerUpsPersistence.h"
#include "levelflow/progress/ILevelProgressModel.h"
#include "levelflow/progress/IProgressPersistence.h"
#include "meta/quests/IQuestModel.h"
#include "meta/quests/IQuestProvider.h"
#include "tutorials/progress/ITutorialLevelInfoModelPool.h"
#include "tutorials/progress/ITutorialPersistence.h"

#include <algorithm>

namespace Driftwood {

GameCheatContainer::GameCheatContainer(const ILevelsConfig& levels, IProgressPersistence& progress,
                                       ICheatLevelProgressModel& levelProgress, ISceneManagementService& scenes,
                                       const ITutorialLevelInfoModelPool& tutorialLevels, IEnergyModel& energy,
                                       ICheatEnergyModel& cheatEnergy, ICheatDiscountedEnergyModel& discountedEnergy,
                                       IPowerUpsPersistence& powerUps, ICheatTutorialPersistence& tutorials,
                                       ICheatCurrenciesPersistence& currencies, const IQuestProvider& quests)
    : CheatContainer(KCategoryName),
      _levels(levels),
      _progress(progress),
      _levelProgress(levelProgress),
      _scenes(scenes),
      _tutorialLevels(tutorialLevels),
      _energy(energy),
      _levelNumber(progress.CurrentLevel()) {
    AddLevelOptions();
    AddEnergyOptions(cheatEnergy, discountedEnergy);
    AddPowerUpOptions(powerUps);
    // The lambdas capture the referenced services and not the constructor's parameters as such, so
    // they stay valid after it returns, as long as the services live.
    AddMethod("ClearTutorials", [&tutorials] { tutorials.ClearAll(); });
    AddMethod("ClearStarRewardCollected", [&progress] { progress.SetHighestCollectedStarReward(0); });
    AddMethod("GiveMeLotsOfCoins", [&currencies] { currencies.SetAmount(99999, CurrencyType::Coins); });
    AddMethod("RemoveAllMyCoins", [&currencies] { currencies.SetAmount(0, CurrencyType::Coins); });
    AddMethod("Give1QuestResource", [&quests] {
        IQuestModel* quest = quests.QuestModel().Value();
        // There may be no current quest, and a finished one is left as it is. The cast to a
        // reference throws std::bad_cast if the model lacks the cheat interface.
        if (quest && !quest->IsComplete()) dynamic_cast<ICheatQuestModel&>(*quest).AddOneResource();
    });
}

void GameCheatContainer::AddLevelOptions() {
    const auto get = [this] { return _levelNumber; };
    // Clamped on entry: with 50 levels, 80 is stored as 50 and 0 as 1.
    const auto set = [this](int level) { _levelNumber = ClampToCatalogue(level); };
    AddProperty(DebugOption::Integer("LevelNumber", get, set));
    AddMethod("LoadLevel", [this] {
        AdvanceToLevelNumber();
        _scenes.SwitchToGameplayScene();
    });
    AddMethod("SetLevel", [this] {
        AdvanceToLevelNumber();
        _scenes.SwitchToMainScene();
    });
    // On the last level the clamp in Play gives the same number again, so that level is loaded
    // once more.
    AddMethod("NextLevel", [this] { Play(_progress.CurrentLevel() + 1); });
    AddMethod("NextTutorialLevel", [this] { PlayNextTutorialLevel(); });
}

void GameCheatContainer::AddEnergyOptions(ICheatEnergyModel& cheatEnergy,
                                          ICheatDiscountedEnergyModel& discountedEnergy) {
    const auto get = [&discountedEnergy] { return discountedEnergy.DiscountedEnergyEnabled(); };
    const auto set = [&discountedEnergy](bool enabled) { discountedEnergy.SetDiscountedEnergyEnabled(enabled); };
    AddProperty(DebugOption::Flag("DiscountedEnergyCheat", get, set));
    // Adds the full maximum to whatever energy is there, without working out the shortfall.
    AddMethod("RestoreEnergy", [this] { _energy.AddEnergy(_energy.MaxEnergy()); });
    AddMethod("FiveSecondsToRecharge", [&cheatEnergy] { cheatEnergy.FiveSecondsToRefill(); });
    AddMethod("ZeroEnergy", [&cheatEnergy] { cheatEnergy.RemovedAllLife(); });
}

void GameCheatContainer::AddPowerUpOptions(IPowerUpsPersistence& powerUps) {
    AddMethod("AddPowerUps", [&powerUps] {
        for (const PowerUpType type : KPowerUpTypes) powerUps.AddPowerUps(type, 1);
    });
    AddMethod("RemovePowerUps", [&powerUps] {
        for (const PowerUpType type : KPowerUpTypes) powerUps.SetPowerUpsAmount(type, 0);
    });
}

void GameCheatContainer::AdvanceToLevelNumber() {
    // Tops up before the level is selected, so a player with no energy can still start it.
    if (!_energy.HasEnergy()) _energy.AddEnergy(1);
    _levelProgress.SelectLevel(_levelNumber);
    _progress.CurrentLevelRx().SetValue(_levelNumber);
    IProgressPersistence::Records records;
    // For level 4 this fills records 1, 2 and 3 with three stars each; for level 1 the loop does
    // not run and the records stay empty.
    for (int level = 1; level < _levelNumber; ++level) records[level].MaxStars = 3;
    _progress.SetLevelProgress(std::move(records));
}

void GameCheatContainer::PlayNextTutorialLevel() {
    // Takes the first match in the order of Models(), so that order decides which tutorial comes
    // next. At level 5, with tutorials at 3, 5 and 9, the first two are passed over and 9 is
    // played. With no match, nothing happens.
    for (const auto& [id, tutorial] : _tutorialLevels.Models())
        if (tutorial->LevelNumber() > _progress.CurrentLevel()) return Play(tutorial->LevelNumber());
}

void GameCheatContainer::Play(int level) {
    // Stored before SelectLevel, which reads the level back through CurrentLevel(); swapping the
    // two lines would select the old level.
    _progress.CurrentLevelRx().SetValue(ClampToCatalogue(level));
    _levelProgress.SelectLevel(_progress.CurrentLevel());
    _scenes.SwitchToGameplayScene();
}

int GameCheatContainer::ClampToCatalogue(int level) const {
    // std::clamp needs its lower bound to be no higher than the upper, so the catalogue must have
    // at least one level.
    return std::clamp(level, 1, _levels.LevelCount());
}

} // namespace Driftwood
