/*
 * Completes a triple by choosing a target tile, collecting the tiles of its kind that are still
 * needed, and sending them off when the bomb explodes. ChoosePicks() serves both the effect and
 * CanPick(), so the button's state follows the same rules as the effect. The choice is made before
 * the animation, and tiles cleared during the flight are dropped from it afterwards.
 */
#include "gameplay/powerups/BombPowerUpModel.h"

#include "gameplay/board/IGameBoardModel.h"
#include "gameplay/level/ILevelConfig.h"
#include "gameplay/level/ILevelModel.h"
#include "gameplay/matchbar/IMatchBarModel.h"
#include "gameplay/tiles/ITileModel.h"
#include "presentation/animations/IAnimationService.h"
#include "services/analytics/IAnalyticsService.h"

#include <ranges>

namespace Driftwood {
namespace {

template <class TTiles, class TCondition>
ITileModel* FirstUncleared(TTiles&& tiles, TCondition condition) {
    for (ITileModel* tile : tiles)
        if (!tile->Cleared() && condition(*tile)) return tile;
    return nullptr;
}

} // namespace

void BombPowerUpModel::InitializePowerUpSubscriptions() {
    const auto update = [this] {
        // An element type without an entry counts as 0.
        _canExecute.SetValue(_with.GameBoardModel.ElementTypeCount().ValueOr(ElementType::MatchableTile, 0) > 0 &&
                             CanPick());
    };
    _with.GameBoardModel.OnBoardStateChanged().Subscribe(_with.Disposer, update);
    _with.MatchBarModel.OnMatchBarUpdated().Subscribe(_with.Disposer, update);
    // Sets the first value, without waiting for the board or the bar to change.
    update();
}

void BombPowerUpModel::Revive() {
    // Calls the effect directly and not through PowerUpInternal(), which is why no stock is taken.
    AsyncPowerUp().Forget();
    ILevelModel& level = _with.LevelModel;
    level.SetLevelFailFlag(std::nullopt);
    _analyticsService.PowerUpUsage(ToString(AdPlacement::Revive), level.Number(), level.Config().LevelId());
}

Task<> BombPowerUpModel::AsyncPowerUp() {
    std::vector<ITileModel*> picks = ChoosePicks();
    if (picks.empty()) co_return;
    co_await AnimateButtonUntilSignal();

    // Taps go on while the bomb flies.
    std::erase_if(picks, [](const ITileModel* tile) { return tile->Cleared(); });
    co_await _with.AnimationService.AnimateBombPowerUp(std::move(picks));
}

ITileModel* BombPowerUpModel::ChooseTarget() const {
    const auto& bar = _with.MatchBarModel.Tiles();
    const auto board = _with.GameBoardModel.Tiles() | std::views::values;
    const auto matchable = [](const ITileModel& tile) { return tile.IsMatchable(); };
    const auto freeAndMatchable = [](const ITileModel& tile) {
        return !tile.IsBlocked().Value() && tile.IsMatchable();
    };
    const auto frozen = TileModelExtensions::IsFrozen;

    // The first hit in this order wins. Tiles in the bar come before free ones on the board, then
    // blocked ones; frozen tiles are a last resort.
    for (ITileModel* target :
         {FirstUncleared(bar, matchable), FirstUncleared(board, freeAndMatchable), FirstUncleared(board, matchable),
          FirstUncleared(board, frozen), FirstUncleared(bar, frozen)})
        if (target) return target;
    return nullptr;
}

std::vector<ITileModel*> BombPowerUpModel::ChoosePicks() const {
    const ITileModel* target = ChooseTarget();
    if (!target) return {};

    // If three make a match and the bar holds two of the target's kind, one pick is needed.
    const int needed = GameplayConstants::TileMatchAmount - _with.MatchBarModel.CountMatchableTiles(*target);
    std::vector<ITileModel*> picks;
    const auto pickFrom = [&](const auto& tiles, auto condition) {
        // std::ssize is signed, so a needed count of 0 or less picks nothing; an unsigned size
        // would turn a negative count into a huge one.
        for (ITileModel* tile : tiles)
            if (std::ssize(picks) < needed && !tile->Cleared() && tile->IsSameSubType(*target) && condition(*tile))
                picks.push_back(tile);
    };
    const auto board = _with.GameBoardModel.Tiles() | std::views::values;
    // Free tiles go first, and blocked ones fill what is left. The two conditions are opposites,
    // so neither pass repeats a tile of the other.
    pickFrom(board, [](const ITileModel& tile) { return !tile.IsBlocked().Value(); });
    pickFrom(board, [](const ITileModel& tile) { return tile.IsBlocked().Value(); });
    pickFrom(_with.MatchBarModel.Tiles(), TileModelExtensions::IsFrozen);
    return picks;
}

} // namespace Driftwood
