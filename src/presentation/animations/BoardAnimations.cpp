/*
 * Plays the mounting, clearing and shaking of the whole board, a tile's return from the bar, and
 * the bomb power-up. The board sequences are made of one child sequence per tile, offset in time
 * by the tile's place in the layer order. Mounting and shaking share one cancellation source, so
 * that starting either cancels a mount still under way. A returning tile uses its view's own
 * tracks instead, which lets it interrupt its flight to the bar.
 */
#include "presentation/animations/AnimationService.h"

#include "foundation/extensions/EnumerableExtensions.h"
#include "gameplay/board/GameBoardView.h"
#include "gameplay/board/IGameBoardModel.h"
#include "gameplay/matchbar/IMatchBarModel.h"
#include "gameplay/tiles/ITileViewPool.h"
#include "gameplay/tiles/TileViewSetupUtility.h"
#include "platform/core/RandomSource.h"
#include "platform/tasks/Waits.h"
#include "platform/tween/Tweens.h"
#include "presentation/config/IAnimationConfig.h"

namespace Driftwood {
namespace {

/// Tiles in the air are this much larger, as if they were nearer.
constexpr float KAirborneScale = 3;

float RandomWhole(int min, int max) {
    return static_cast<float>(Random().Range(min, max));
}

// Position and scale share one duration and one easing, so a tile's size keeps in step with the
// distance it has covered.
Sequence Flight(Node& node, Vec2 to, Vec2 scale, float seconds, const Easing& ease) {
    return Sequence{node}
        .Append(Tweens::Move(node, to, seconds).SetEase(ease))
        .Join(Tweens::Scale(node, scale, seconds).SetEase(ease));
}

} // namespace

// Dresses every board tile, hides it above the board, and then flies the tiles in from the lowest
// layer up, each starting one delay increment after the last. Hit boxes stay off until the whole
// sequence completes, so that no tile can be tapped while others are still landing.
Task<> AnimationService::MountBoard() {
    const CancellationToken token = RestartBoardAnimation();
    const ProgressScope assembling{_progress};
    const Sequence assembly{_boardView.Transform()};
    for (int shown = 0; const ITileModel* tile : BoardTilesByLayer(false)) {
        TileView& view = ViewOf(*tile);
        Node& node = view.Transform();
        TileViewSetupUtility::Setup(view, _tilesConfig, _questsConfig, *tile);
        node.SetPosition({RandomWhole(-10, 10), 35});
        node.SetScale(node.Scale() * KAirborneScale);
        view.SetVisible(false);
        view.SetHitBoxEnabled(false);

        // The first tile starts at 0. The callback below captures the count after this increment,
        // so the sorting orders in flight are 1, 2, 3 and so on.
        const float start = _config.BoardAnimationDelayIncrement * static_cast<float>(shown++);
        const Vec2 target = _tilesConfig.BoardToWorldPosition(tile->Position(), tile->Size());
        const Sequence flight =
            Flight(node, target, {1, 1}, _config.BoardTileAnimationDuration, _config.BoardMountEase);
        // In the air the launch order decides what is drawn on top, so a later tile passes over
        // those before it. On landing the tile takes its layer as its order.
        flight.OnPlay([&view, shown] {
            view.SetSortingOrder(shown);
            view.SetVisible(true);
        });
        flight.OnComplete([&view, layer = tile->Position().z] { view.SetSortingOrder(layer); });
        assembly.Insert(start, flight);
    }
    assembly.OnComplete([this] {
        for (const auto& [tile, view] : _tileViews.SpawnedViews()) view->SetHitBoxEnabled(true);
        _progress.PublishBoardMounted();
    });
    co_await assembly.Finished(token);
}

Sequence AnimationService::StartClearingBoardAnimation(int step) {
    const std::vector<ITileModel*> tiles = BoardTilesByLayer(true);
    const int third = static_cast<int>(tiles.size()) / 3;
    const float x = step % 2 == 0 ? RandomWhole(20, 31) : RandomWhole(-30, -20);
    const Sequence sweep{_boardView.Transform()};
    for (int i = 0; i < third; ++i) {
        // With nine tiles a third is 3, so step 0 takes indices 2, 1, 0 and step 1 takes 5, 4, 3
        // of the list that starts at the top layer. Steps 0 to 2 cover a board whose count divides
        // by three. The list is sorted anew in each call, so the thirds fit together only while
        // the board keeps the same tiles between steps.
        TileView& view = ViewOf(*tiles.at(third * (step + 1) - 1 - i));
        Node& node = view.Transform();
        view.SetHitBoxEnabled(false);
        view.DisableTrail();
        const Sequence flight = Flight(node, {x, RandomWhole(-10, 10)}, node.Scale() * KAirborneScale,
                                       _config.BoardTileAnimationDuration, _config.BoardDismountEase);
        // The first to leave gets 999 and is drawn over those that follow it.
        flight.OnPlay([&view, i] { view.SetSortingOrder(999 - i); });
        flight.OnComplete([&view] { view.SetVisible(false); });
        sweep.Insert(_config.BoardAnimationDelayIncrement * 0.5f * static_cast<float>(i), flight);
    }
    // Doubles the speed of flights and delays alike. With the halved delay above, tiles leave at a
    // quarter of the interval used in mounting.
    sweep.SetTimeScale(2);
    return sweep;
}

Task<> AnimationService::ShakeBoard() {
    // Called for its cancelling alone; the shake takes no token.
    RestartBoardAnimation();
    const ProgressScope shaking{_progress};
    const Sequence shake{_boardView.Transform()};
    const float half = _config.BoardShakeDuration / 2;
    for (const ITileModel* tile : BoardTilesByLayer(false)) {
        Node& node = ViewOf(*tile).Transform();
        const int layer = tile->Position().z;
        // Tiles of one layer start together and each layer starts one increment after the one
        // below, so the shake runs upwards. With an increment of 0.02, layer 3 starts at 0.06
        // seconds.
        shake.Insert(_config.BoardAnimationDelayIncrement * static_cast<float>(layer),
                     Sequence{node}
                         .Append(Tweens::Scale(node, _config.BoardShakeScale, half).SetEase(_config.BoardShakeInEase))
                         .Append(Tweens::Scale(node, 1, half).SetEase(_config.BoardShakeOutEase))
                         .AppendCallback([&node, layer] { node.SetSortingOrder(layer); }));
    }
    co_await shake;
}

Task<> AnimationService::MoveTileToBoard(ITileModel& model) {
    const ProgressScope returning{_tileProgress, model};
    // Keeps FollowBarSpacing from sliding a tile that is leaving the bar.
    model.SetAutoMatchBarPositionUpdateEnabled(false);
    PlaySelect(model);
    _progress.PublishTileAnimationStarted();

    TileView& view = ViewOf(model);
    Node& node = view.Transform();
    // Stops a slide still running in the bar, which would otherwise pull against the flight.
    TryCancelAndGetNewTokenForView(view, Track::MatchBarSlide);
    node.SetParent(_boardView.Transform(), true);
    TileViewSetupUtility::Setup(view, _tilesConfig, _questsConfig, model);
    // Setup gives the view its board size, so the scale is lowered to match its size in the bar. A
    // tile twice the bar's size starts at 0.5 and grows to 1 on the way.
    node.SetScale(Vec2{1, 1} / SizeRatioOf(model));
    EnableTrail(view, model);

    const Vec2 destination = _tilesConfig.BoardToWorldPosition(model.Position(), model.Size());
    // The token for the other track cancels a flight to the bar that is still going on. The
    // sorting changes only on landing, so the tile keeps its former sorting layer while it is in
    // the air.
    co_await Flight(node, destination, {1, 1}, _config.MoveToMatchBarAnimationTime, {})
        .OnComplete([&node, layer = model.Position().z] { node.SetSorting(Sorting{SortingLayerHash::Default, layer}); })
        .Finished(TryCancelAndGetNewTokenForView(view, Track::Other));
    view.SetHitBoxEnabled(true);
}

// Works in three passes: frozen tiles in the bar are thawed one after another, board tiles are
// thawed and sent to the bar together, and then spent bombs in the bar are undressed. The list is
// taken by value, so it lives in the coroutine for as long as the waits last.
Task<> AnimationService::AnimateBombPowerUp(std::vector<ITileModel*> tiles) {
    const ProgressScope bombing{_progress};
    for (ITileModel* tile : tiles)
        if (!tile->IsOnGameBoard() && TileModelExtensions::IsFrozen(*tile) &&
            tile->ApplyCollateralDamage() == TileClearType::FrozenRelease)
            co_await ReleaseFrozenTile(*tile);

    std::vector<Task<>> flights;
    for (ITileModel* tile : tiles) {
        if (!tile->IsOnGameBoard()) continue;
        if (TileModelExtensions::IsFrozen(*tile)) tile->ApplyCollateralDamage();
        flights.push_back(MoveTileToMatchBar(*tile));
    }
    for (ITileModel* tile : _bar.Tiles()) {
        const ReactiveProperty<int>* turnsLeft = tile->TryGetIntRxProperty(MatchableTileProperties::Bomb);
        if (tile->Cleared() || !turnsLeft || turnsLeft->Value() != 0) continue;
        // That takes the spent bomb off a tile that has its size in the bar already.
        const Vec2 scale = ViewOf(*tile).Transform().Scale();
        // This multiplies the scale by the size ratio, which a tile at rest in the bar has already
        // worked off. Putting the old scale back avoids a jump in size.
        ResetToDefaultMatchBarSize(ViewOf(*tile), *tile);
        ViewOf(*tile).Transform().SetScale(scale);
    }
    co_await WhenAll(flights);
    // As long as the two steps of Animate3TilesDestruction, so the progress scope stays open while
    // a triple completed by the last arrival breaks.
    co_await Delay(_config.TileClearDurationStep1 + _config.TileClearDurationStep2);
}

Task<> AnimationService::WaitPowerUpAnimation() {
    co_await NextValue(_powerUpAnimationFinishedSubject);
}

CancellationToken AnimationService::RestartBoardAnimation() {
    // The fresh source is in place before the old one is cancelled, so the token returned below is
    // not a cancelled one.
    std::exchange(_boardAnimationToken, {}).Cancel();
    return _boardAnimationToken.Token();
}

std::vector<ITileModel*> AnimationService::BoardTilesByLayer(bool descending) const {
    return EnumerableExtensions::OrderBy(_board.TileList(), [descending](const ITileModel* tile) {
        return descending ? -tile->Position().z : tile->Position().z;
    });
}

} // namespace Driftwood
