/*
 * Connects a tile's view to its model in both directions. A press goes through the selection
 * checks, starts the move to the bar and then counts as a turn; changes of the blocked state, bar
 * index and bomb count come back as tint, movement and text. The subscriptions are tied to the
 * model, so they end when the tile is disposed. The factory spawns and dresses the view before it
 * builds the presenter.
 */
#include "gameplay/tiles/TilePresenter.h"

#include "gameplay/board/GameBoardView.h"
#include "gameplay/tiles/TileViewSetupUtility.h"

namespace Driftwood {

TilePresenter::TilePresenter(TileView& view, ITileModel& model, const ITilesConfig& config,
                             const ITutorialStateModel& tutorialState, IAnimationService& animations,
                             ILevelModel& level)
    : _view(view),
      _model(model),
      _config(config),
      _tutorialState(tutorialState),
      _animations(animations),
      _level(level) {
    view.OnClicked().Subscribe(model, [this] { OnTileClicked(); });
    model.IsBlocked().Subscribe(model, [this](bool isBlocked) { OnIsBlockedChanged(isBlocked); });
    model.MatchBarIndex().Changes().Subscribe(model, [this] {
        if (_model.AutoMatchBarPositionUpdateEnabled()) _animations.UpdateTileMatchBarPosition(_model).Forget();
    });
    if (const ReactiveProperty<int>* turnsLeft = model.TryGetIntRxProperty(MatchableTileProperties::Bomb))
        turnsLeft->Subscribe(model, [&view](int turns) {
            view.SetBombTurnsLeft(turns);
            // Stays on for each count at or below the threshold, not just when it is first
            // reached.
            view.SetBombWarningEffectVisible(turns <= GameplayConstants::BombTileWarningMinTurns);
        });
}

void TilePresenter::OnTileClicked() {
    if (!_model.GetIsSelectable() || _model.InteractionDisabled()) return;
    // The move starts before the turn is counted, and isn't waited for. A bomb relies on this
    // order: the turn of its own tap must find it in the bar, where it only arms.
    _animations.MoveTileToMatchBar(_model).Forget();
    _level.IncrementTurnsTaken();
}

void TilePresenter::OnIsBlockedChanged(bool isBlocked) {
    // Tutorial changes fade over half a second; in normal play the tint switches at once.
    if (_tutorialState.IsOverriding())
        _view.AnimateTint(isBlocked ? _config.TutorialColor() : Color::White(), 0.5f);
    else
        _view.SetTint(isBlocked ? _config.BlockedColor() : Color::White());
}

TilePresenter& TilePresenterFactory::Create(ITileModel& model) {
    const Vec2 position = _tilesConfig.BoardToWorldPosition(model.Position(), model.Size());
    TileView& view = *_viewPool.Spawn(model, position, 0, _boardView.Transform());
    view.SetVisible(false);
    view.SetSortingLayerId(SortingLayerHash::Default);
    TileViewSetupUtility::Setup(view, _tilesConfig, _questsConfig, model);
    return _container.Instantiate<TilePresenter>(view, model);
}

} // namespace Driftwood
