/*
 * Decides where to tap next in a running level and keeps the pace between taps. TakeTurn() asks
 * NextTap(), which follows an active tutorial through TapAskedBy() and otherwise leaves the choice
 * to the strategy through ChosenTile(). An empty point at any stage means there is nothing to tap
 * yet, and the turn becomes a short wait.
 */
#include "driver/AutoPlayer.h"

#include "gameplay/goals/ILevelGoalModel.h"
#include "gameplay/level/ILevelModel.h"
#include "gameplay/matchbar/IMatchBarModel.h"
#include "tutorials/steps/ITutorialModelPool.h"

namespace Driftwood {
namespace {

constexpr int KFramesPerTap = 48;
constexpr int KFramesPerGlance = 6;

const char* ButtonTaughtBy(TutorialId id) {
    switch (id) {
    case TutorialId::RevertPowerUp: return "PowerUpBarView/_revertPowerUpButtonView";
    case TutorialId::BombPowerUp: return "PowerUpBarView/_bombPowerUpButtonView";
    case TutorialId::ShufflePowerUp: return "PowerUpBarView/_shufflePowerUpButtonView";
    case TutorialId::ExtendMatchBarPowerUp: return "PowerUpBarView/_matchBarExtension";
    default: return nullptr;
    }
}

} // namespace

void AutoPlayer::TakeTurn() {
    const std::optional<Vec2> point = NextTap();
    if (!point) return _driver.Step(KFramesPerGlance);
    // Fixed before the tap, because Tap() itself steps two frames; the 46 that remain keep the
    // pace at 48.
    const int64_t due = _driver.Frames() + KFramesPerTap;
    _driver.Tap(*point);
    _driver.Step(static_cast<int>(due - _driver.Frames()));
}

std::optional<Vec2> AutoPlayer::NextTap() {
    const auto* level = _driver.TryResolve<ILevelModel>();
    if (!level || level->LevelEnded()) return std::nullopt;
    const ITutorialModel* tutorial = _driver.TryResolve<ITutorialModelPool>()->ActiveTutorial().Value();
    // Waits for a busy game just during a tutorial or before the start. In normal play taps go on
    // while tiles still move.
    if ((tutorial || !level->GameStarted()) && _driver.IsBusy()) return std::nullopt;
    return tutorial ? TapAskedBy(*tutorial) : ChosenTile();
}

std::optional<Vec2> AutoPlayer::ChosenTile() {
    const bool iceIsTheGoal = _driver.TryResolve<ILevelGoalModel>()->GoalType() == LevelGoalType::ClearAllIceTiles;
    const ITileModel* tile =
        _strategy.Choose(_driver.BoardTiles(), *_driver.TryResolve<IMatchBarModel>(), iceIsTheGoal);
    // The chosen tile may be out of reach at the moment; the turn then waits and the strategy is
    // asked again.
    return tile ? _driver.TapPointOf(*tile) : std::nullopt;
}

// Goes from the most to the least specific: the bubble's button, the strategy's tile, the first
// tile that can be tapped, which may be the one tile a tutorial leaves free, and last the power-up
// button it teaches.
std::optional<Vec2> AutoPlayer::TapAskedBy(const ITutorialModel& tutorial) {
    if (const auto point = _driver.FindTarget("TutorialView/_confirmationButton")) return point;
    if (const auto point = ChosenTile()) return point;
    for (const ITileModel* tile : _driver.BoardTiles())
        if (const auto point = _driver.TapPointOf(*tile)) return point;
    const char* button = ButtonTaughtBy(tutorial.Id());
    return button ? _driver.FindTarget(button) : std::nullopt;
}

} // namespace Driftwood
