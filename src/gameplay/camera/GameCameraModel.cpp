/*
 * Fits the camera to the bounds of the remaining tiles: once in the constructor, so that the
 * values exist before Initialize, and again on each board change or new aspect ratio. Every fit
 * sets the position first, then the size, and then publishes OnFitted.
 */
#include "gameplay/camera/GameCameraModel.h"

#include "platform/ui/ScreenFitting.h"

namespace Driftwood {

GameCameraModel::GameCameraModel(const IGameCameraConfig& config, const ITilesConfig& tilesConfig,
                                 const IGameBoardModel& board, IDisposer& disposer)
    : _config(config), _tilesConfig(tilesConfig), _board(board), _disposer(disposer) {
    UpdateCameraSizeAndPosition();
}

void GameCameraModel::Initialize() {
    _board.OnBoardStateChanged().Subscribe(_disposer, [this] { UpdateCameraSizeAndPosition(); });
}

void GameCameraModel::Tick() {
    if (_aspectRatio != AspectRatioUtility::AspectRatio()) UpdateCameraSizeAndPosition();
}

void GameCameraModel::UpdateCameraSizeAndPosition() {
    // Has to come first, since GetOrthoSize divides by it.
    _aspectRatio = AspectRatioUtility::AspectRatio();
    const Rect bounds = GetLevelBounds();
    _position = bounds.Center() + _config.Displacement().XY();
    _orthoSize.SetValue(GetOrthoSize(bounds));
    _onFitted.Publish();
}

float GameCameraModel::OrthoSizeFrom(Vec2 position) const {
    if (_board.Tiles().empty()) return _config.MinCameraSize();
    // Standing 2 units off to one side widens the bounds by 2 at both sides, which the symmetric
    // view needs to reach the far edge.
    const Vec2 offCenter{std::abs(position.x - _position.x), std::abs(position.y - _position.y)};
    const Rect bounds = GetLevelBounds();
    return GetOrthoSize({bounds.Min - offCenter, bounds.Max + offCenter});
}

Rect GameCameraModel::GetLevelBounds() const {
    std::optional<Rect> bounds;
    for (const auto& [cell, tile] : _board.Tiles()) {
        const Vec2 corner = _tilesConfig.BoardToWorldPosition(cell, {});
        // Starts at the first tile's corner, so that no point outside the tiles is drawn in.
        bounds = bounds.value_or(Rect{corner, corner})
                     .Including(corner)
                     .Including(corner + _tilesConfig.WorldSize(tile->Size()));
    }
    return bounds.value_or(Rect{});
}

float GameCameraModel::GetOrthoSize(const Rect& bounds) const {
    const Vec2 grid = _tilesConfig.GridSizeInWorldSpace();
    const Vec2 extents = bounds.Size() / 2 + Vec2{grid.x / _config.TileSpaceX(), grid.y * _config.TileSpaceY()};
    // The ratio turns half the width into a height: extents of 5 by 6 at a ratio of 0.5 need 10,
    // not 6, unless the minimum is larger.
    return std::max({_config.MinCameraSize(), extents.x / _aspectRatio, extents.y});
}

} // namespace Driftwood
