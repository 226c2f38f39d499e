/*
 * Takes a tapped tile to its slot in the bar and plays whatever its arrival clears, thaws or
 * reveals. The model moves first and reports the results; their animation is queued until the
 * tiles concerned have finished moving, then split into triples, ice tiles and thaws. Each routine
 * holds a progress scope on its tiles while it runs, and those scopes decide when a queued clear
 * may start. Slides and other animations have separate tracks per view, so a slide can be
 * restarted without ending the flight it belongs to. A clearing tile keeps its slot in the bar
 * until its routine removes it, which holds the tiles behind it back.
 */
#include "presentation/animations/AnimationService.h"

#include "foundation/audio/IAudioService.h"
#include "gameplay/combo/IComboModel.h"
#include "gameplay/matchbar/IMatchBarModel.h"
#include "gameplay/matchbar/MatchBarView.h"
#include "gameplay/score/IScoreModel.h"
#include "gameplay/tiles/ITileSettingsProvider.h"
#include "gameplay/tiles/ITileViewPool.h"
#include "gameplay/tiles/TileViewSetupUtility.h"
#include "platform/tasks/Waits.h"
#include "platform/tween/Tweens.h"
#include "presentation/config/IAnimationConfig.h"
#include "presentation/effects/ITileEffectSpawner.h"
#include "services/haptics/IVibrationService.h"

namespace Driftwood {

AnimationService::AnimationService(IAudioService& audio, IVibrationService& vibration,
                                   IAnimationProgressModel& progress, ITileAnimationProgressModel& tileProgress,
                                   ITileEffectSpawner& effects, ITileViewPool& tileViews, MatchBarView& barView,
                                   GameBoardView& boardView, IMatchBarModel& bar, IGameBoardModel& board,
                                   IScoreModel& score, const IAnimationConfig& config, const ITilesConfig& tilesConfig,
                                   const IQuestsConfig& questsConfig, IComboModel& combo,
                                   const ITileSettingsProvider& tileColors, IDisposer& disposer)
    : _audio(audio),
      _vibration(vibration),
      _progress(progress),
      _tileProgress(tileProgress),
      _effects(effects),
      _tileViews(tileViews),
      _barView(barView),
      _boardView(boardView),
      _bar(bar),
      _board(board),
      _score(score),
      _config(config),
      _tilesConfig(tilesConfig),
      _questsConfig(questsConfig),
      _combo(combo),
      _tileColors(tileColors),
      _sceneToken(disposer.Token()) {
    // Both events can change the distance between slots, the first through the number of tiles and
    // the second through the bar's size.
    bar.OnMatchBarUpdated().Subscribe(disposer, [this] { FollowBarSpacing(); });
    bar.MatchBarExtended().Subscribe(disposer, [this](bool) { FollowBarSpacing(); });
}

// Changes the models before the first wait, then plays the press, the reveal of a mystery tile and
// the slide, and goes on following the slot as it shifts. The scope opened first counts the tile
// as moving, so a clear queued here waits for its arrival.
Task<> AnimationService::MoveTileToMatchBar(ITileModel& model) {
    const ProgressScope moving{_tileProgress, model};
    // Comes before the move, so that the count behind the sound is taken before this tile joins
    // the bar.
    PlaySelect(model);
    const std::vector<TilePendingResult> results = model.MoveToMatchBar();
    _progress.PublishTileAnimationStarted();
    QueueClearAnimation(results);

    TileView& view = ViewOf(model);
    view.SetSortingLayerId(SortingLayerHash::MatchBar);
    view.SetSortingOrder(0);
    view.SetHitBoxEnabled(false);
    view.Transform().SetParent(_barView.TilesParentTransform(), true);
    int slot = model.MatchBarIndex().Value();

    // A Revert that takes the tile back in mid-flight cancels this.
    const CancellationToken road = TryCancelAndGetNewTokenForView(view, Track::Other);
    co_await Tweens::Scale(view.Transform(), view.Transform().Scale() * 0.8f, 0.05f).Finished(road);
    if (!road.IsCancellationRequested() && TileModelExtensions::IsMysteryTile(model))
        co_await RevealMysteryTile(view, model);
    // The tile has been taken back by now. Going on would dress it for the bar over what
    // MoveTileToBoard has set up.
    if (road.IsCancellationRequested()) co_return;
    ResetToDefaultMatchBarSize(view, model);
    EnableTrail(view, model);
    if (const ReactiveProperty<int>* turnsLeft = model.TryGetIntRxProperty(MatchableTileProperties::Bomb)) {
        view.SetBombActiveEffectVisible(true);
        view.SetBombWarningEffectVisible(turnsLeft->Value() <= GameplayConstants::BombTileWarningMinTurns);
    }

    // Holding on to the progress id keeps this tile's triple from breaking before an earlier one to its left has gone.
    // A tile that completed its triple keeps to its place while the bar closes up around it, as the triple's other
    // tiles do: each new slide would hold its clear back by another slide's time.
    Task<> slide = AnimateMatchBarPositionChange(slot, model);
    // The place the running slide aims at. The loop compares against it to see whether a new slide
    // is needed.
    Vec2 target = SlotPosition(slot);
    while (!slide.IsDone() || _bar.AnyClearedMatchableTilesBefore(results)) {
        co_await NextFrame(road);
        const int now = model.MatchBarIndex().Value();
        // The exchange stores the new index even when this does not skip. A cleared tile is
        // skipped only while its index stays the same, so a mere change of spacing does not
        // restart its slide.
        if (std::exchange(slot, now) == now && model.Cleared()) continue;
        // A tile that moves from slot 4 to slot 3 gets a new place and a new slide, which cancels
        // the old one through the slide track. If the place is the same, the running slide is left
        // alone.
        if (const Vec2 place = SlotPosition(slot); std::exchange(target, place) != place)
            slide = AnimateMatchBarPositionChange(slot, model);
    }
    // From here on the tile no longer watches its own slot, and FollowBarSpacing may move it.
    model.SetAutoMatchBarPositionUpdateEnabled(true);
}

Task<> AnimationService::UpdateTileMatchBarPosition(ITileModel& model) {
    const ProgressScope moving{_tileProgress, model};
    co_await AnimateMatchBarPositionChange(model.MatchBarIndex().Value(), model);
}

// The newest slide wins, since it cancels the one before on the same track. The scale goes to 1
// along with the move, which takes back the enlargement made by ResetToDefaultMatchBarSize.
Task<> AnimationService::AnimateMatchBarPositionChange(int slot, ITileModel& tile) {
    const ProgressScope sliding{_tileProgress, tile};
    const TileView& view = ViewOf(tile);
    Node& node = view.Transform();
    node.SetSiblingIndex(slot + 1);
    const float seconds = _config.MoveToMatchBarAnimationTime;
    co_await Sequence{node}
        .Append(Tweens::LocalMove(node, SlotPosition(slot), seconds).SetEase(_config.MoveToMatchEase))
        .Join(Tweens::Scale(node, 1, seconds).SetEase(_config.MoveToMatchEase))
        .Finished(TryCancelAndGetNewTokenForView(view, Track::MatchBarSlide));
}

// The place depends on the number of tiles and the bar's size as well as on the slot, so a tile
// may have to move although its index stays.
Vec2 AnimationService::SlotPosition(int slot) const {
    return _barView.GetTilePosition(slot, static_cast<int>(_bar.Tiles().size()), _bar.MaxSize());
}

void AnimationService::FollowBarSpacing() {
    // A tile whose index changes slides by itself; these are the ones that keep their index while the bar closes up
    // or spreads out again. A cleared tile's own sequence moves it.
    const float spacing = SlotPosition(1).x - SlotPosition(0).x;
    // Stores the new spacing and leaves if it is the old one, so updates that do not change it
    // start no slides.
    if (std::exchange(_barSpacing, spacing) == spacing) return;
    for (ITileModel* tile : _bar.Tiles())
        if (!tile->Cleared() && tile->AutoMatchBarPositionUpdateEnabled()) UpdateTileMatchBarPosition(*tile).Forget();
}

// The callback takes its own copy of the results, because it may run after the caller's list is
// gone. An empty list queues nothing.
void AnimationService::QueueClearAnimation(const std::vector<TilePendingResult>& results) {
    if (!results.empty())
        _tileProgress.QueueWhenAllFinished(results, [this, results] { StartClearAnimation(results); });
}

// Thaws and ice tiles start at once, each on its own. The rest are collected in the order of the
// results and broken three at a time, so six matched tiles give two triples that break side by
// side.
void AnimationService::StartClearAnimation(const std::vector<TilePendingResult>& results) {
    std::vector<ITileModel*> triple;
    for (const auto& [clearType, tile] : results) {
        if (clearType == TileClearType::FrozenRelease)
            ReleaseFrozenTile(*tile).Forget();
        else if (tile->ElementType() == ElementType::IceTile)
            AnimateIceTileClear(*tile).Forget();
        else
            triple.push_back(tile);
        // The indices below read three tiles, so TileMatchAmount has to be 3.
        if (triple.size() < GameplayConstants::TileMatchAmount) continue;
        Animate3TilesDestruction(*triple[0], *triple[1], *triple[2]).Forget();
        triple.clear();
    }
}

// Draws the outer tiles to the centre one, swaps them for a break effect and shrinks the centre
// away. The scopes on all three stay open throughout, and the token belongs to the centre's view
// alone.
Task<> AnimationService::Animate3TilesDestruction(ITileModel& left, ITileModel& centre, ITileModel& right) {
    ProgressScope breaking[]{{_tileProgress, left}, {_tileProgress, centre}, {_tileProgress, right}};
    Node& middle = ViewOf(centre).Transform();
    // Above the 100 of the outer tiles, which slide in beneath it.
    middle.SetSortingOrder(102);
    centre.SetAutoMatchBarPositionUpdateEnabled(false);
    const CancellationToken token = TryCancelAndGetNewTokenForView(ViewOf(centre), Track::Other);
    const Sequence gathering{middle};
    for (ITileModel* outer : {&left, &right}) {
        Node& node = ViewOf(*outer).Transform();
        node.SetSortingOrder(100);
        outer->SetAutoMatchBarPositionUpdateEnabled(false);
        gathering.Join(Tweens::LocalMove(node, middle.LocalPosition(), _config.TileClearDurationStep1)
                           .SetEase(_config.TileClearDurationStep1Ease));
    }
    co_await gathering.Finished(token);

    // Only the right slot is given up now, so that the tiles behind never slide over the shrinking one.
    _bar.RemoveTile(right);
    left.Dispose();
    right.Dispose();
    const Vec2 position = middle.Position();
    _effects
        .PlayTileBreakEffect(position, _tileColors.GetTileColor(centre), _tileColors.GetTileIconColor(centre),
                             _sceneToken)
        .Forget();
    // The first match of a combo has a count of 1 and passes 0.
    _audio.PlaySfx(SfxClipType::TileMatch, _combo.ComboCount().Value() - 1);
    _vibration.Vibrate(_vibration.MatchTilesVibration());
    _score.TileMatch(position);
    co_await Tweens::Scale(middle, 0, _config.TileClearDurationStep2)
        .SetEase(_config.TileClearDurationStep2Ease)
        .Finished(token);

    // These two slots are kept until the centre has shrunk to nothing, so no tile moves into the
    // space where it is still seen.
    _bar.RemoveTile(left);
    _bar.RemoveTile(centre);
    // Ended by hand once the bar has given up all three slots, so whatever waits for these tiles
    // finds the bar without them. The destructors would run only after the Dispose below.
    for (ProgressScope& scope : breaking) scope.End();
    centre.Dispose();
}

Task<> AnimationService::AnimateIceTileClear(ITileModel& tile) {
    const ProgressScope breaking{_tileProgress, tile};
    co_await Delay(_config.IceTileClearDelay);
    PlayIceBreak();
    // Read before Dispose, since the view is looked up through the tile.
    const Vec2 position = ViewOf(tile).Transform().Position();
    tile.Dispose();
    co_await _effects.Play(TileParticleEffectType::IceTileBreak, position, _sceneToken);
    // The slot stays taken until the effect has ended, so the bar closes up only then.
    _bar.RemoveTile(tile);
}

Task<> AnimationService::ReleaseFrozenTile(ITileModel& tile) {
    // The tile has been matchable since it was damaged. A quick tap may have matched it, or a Revert taken it back.
    if (tile.IsOnGameBoard() || tile.Cleared()) co_return;
    const ProgressScope thawing{_tileProgress, tile};
    TileView& view = ViewOf(tile);
    // Taking the tile out and adding it again lets the bar place it anew, and Add reports what
    // that clears. The scope above is already open, so a clear queued below waits until the thaw
    // and the last slide are over.
    _bar.RemoveTile(tile);
    const std::vector<TilePendingResult> results = _bar.Add(tile);
    tile.SetAutoMatchBarPositionUpdateEnabled(false);
    // Cancels a running slide without starting another, so the tile stands still while the ice
    // breaks.
    TryCancelAndGetNewTokenForView(view, Track::MatchBarSlide);
    co_await Delay(_config.IceTileClearDelay);

    QueueClearAnimation(results);
    view.OverlayVisible(false, _tilesConfig.SpriteDefaultMaterial());
    view.SetIsIce(false);
    PlayIceBreak();
    _effects.Play(TileParticleEffectType::IceTileBreak, view.Transform().Position(), _sceneToken).Forget();
    co_await Delay(_config.FrozenTileClearDelay);

    // A Revert may have come during the delays. The view then belongs to MoveTileToBoard, and a
    // slide would drag it back to the bar.
    if (tile.IsOnGameBoard()) co_return;
    tile.SetAutoMatchBarPositionUpdateEnabled(true);
    // Reads the index now, as the tile may have changed slots when it was added again or while it
    // stood still.
    co_await AnimateMatchBarPositionChange(tile.MatchBarIndex().Value(), tile);
}

// Changes the tile's property and look at once; the returned task covers only the effect. With the
// property off, the tile is not revealed a second time.
Task<> AnimationService::RevealMysteryTile(TileView& view, ITileModel& tile) {
    tile.SetBoolProperty(MatchableTileProperties::Mystery, false);
    const TileSizeType size = TileSizeTypeExtensions::ToTileSizeType(tile.Size());
    view.ApplySizeSettings(_tilesConfig.GetElementSettings(tile.ElementType()).GetSizeSettings(size));
    view.SetHitBoxSize(_tilesConfig.WorldSize(tile.Size()));
    view.SetIconVisible(true);
    return _effects.PlayMysteryTileReveal(view.Transform().Position(), SizeRatioOf(tile), _sceneToken);
}

// Setup gives the view the one size used in the bar, and the scale makes up for the difference so
// that the tile does not jump. With a ratio of 2, a scale of 0.8 becomes 1.6, and the slide then
// brings it to 1.
void AnimationService::ResetToDefaultMatchBarSize(TileView& view, const ITileModel& tile) {
    TileViewSetupUtility::Setup(view, _tilesConfig, _questsConfig, tile, 0, _tilesConfig.TileSizeInUnits());
    view.Transform().SetScale(view.Transform().Scale() * SizeRatioOf(tile));
}

void AnimationService::EnableTrail(TileView& view, const ITileModel& tile) {
    view.SetTrailActive(_tileColors.GetTileIconColor(tile));
}

void AnimationService::PlaySelect(const ITileModel& tile) {
    _audio.PlaySfx(SfxClipType::TileSelect, _bar.CountMatchableTiles(tile));
    _vibration.Vibrate(_vibration.SelectTileVibration());
}

void AnimationService::PlayIceBreak() {
    _audio.PlaySfx(SfxClipType::IceBreak, 0);
    _vibration.Vibrate(_vibration.MatchTilesVibration());
}

// The tile must have a spawned view; there is no fallback for one without.
TileView& AnimationService::ViewOf(const ITileModel& tile) const {
    return *_tileViews.SpawnedViews().at(&tile);
}

// Worked out for each axis in floats, so 3 units against 2 give 1.5.
Vec2 AnimationService::SizeRatioOf(const ITileModel& tile) const {
    return tile.Size().ToFloat() / _tilesConfig.TileSizeInUnits().ToFloat();
}

// The first use of a view creates its pair of sources. As in RestartBoardAnimation, the new source
// is stored before the old one is cancelled, and the other track of the view is left running.
CancellationToken AnimationService::TryCancelAndGetNewTokenForView(const TileView& view, Track track) {
    CancellationSource& source = _cancellationTokens[&view][static_cast<size_t>(track)];
    std::exchange(source, {}).Cancel();
    return source.Token();
}

} // namespace Driftwood
