/*
 * Holds what the tile and board animations share: the models, views and settings they read, and
 * the sources that cancel them. A tile's move opens a scope in a progress tracker, takes a token
 * for the view it moves and awaits a tween on it. Clears are not played by the move that causes
 * them, but are queued with the tile tracker until the tiles involved have come to rest.
 */
#pragma once

#include "platform/di/Implements.h"
#include "presentation/animations/IAnimationService.h"
#include "presentation/progress/IAnimationProgressModel.h"

#include <unordered_map>

namespace Driftwood {

class GameBoardView;
class IAudioService;
class IComboModel;
class IGameBoardModel;
class IMatchBarModel;
class IQuestsConfig;
class IScoreModel;
class ITileEffectSpawner;
class ITileSettingsProvider;
class ITileViewPool;
class ITilesConfig;
class IVibrationService;
class MatchBarView;
class TileView;
struct IAnimationConfig;

/// TileAnimations.cpp follows a tile from the tap to its clear; BoardAnimations.cpp has the board and the power-ups.
class AnimationService final : public Implements<IAnimationService>, public TaskOwner {
public:
    AnimationService(IAudioService& audio, IVibrationService& vibration, IAnimationProgressModel& progress,
                     ITileAnimationProgressModel& tileProgress, ITileEffectSpawner& effects, ITileViewPool& tileViews,
                     MatchBarView& barView, GameBoardView& boardView, IMatchBarModel& bar, IGameBoardModel& board,
                     IScoreModel& score, const IAnimationConfig& config, const ITilesConfig& tilesConfig,
                     const IQuestsConfig& questsConfig, IComboModel& combo, const ITileSettingsProvider& tileColors,
                     IDisposer& disposer);

    Task<> MoveTileToMatchBar(ITileModel& model) override;
    Task<> MoveTileToBoard(ITileModel& model) override;
    Task<> UpdateTileMatchBarPosition(ITileModel& model) override;
    Task<> MountBoard() override;
    Sequence StartClearingBoardAnimation(int step) override;
    Task<> ShakeBoard() override;
    Task<> AnimateBombPowerUp(std::vector<ITileModel*> tiles) override;
    Subject<>& PowerUpAnimationFinishedSubject() override { return _powerUpAnimationFinishedSubject; }
    Task<> WaitPowerUpAnimation() override;

private:
    /// A view runs one slide in the bar and one other animation at a time; a new one cancels its predecessor.
    enum class Track { Other, MatchBarSlide };

    TileView& ViewOf(const ITileModel& tile) const;
    // Cancels what runs on this view's track and returns the token for its successor. Calling it
    // without using the token is a way just to stop the track.
    CancellationToken TryCancelAndGetNewTokenForView(const TileView& view, Track track);
    // Does the same for animations of the whole board, which have one source between them.
    CancellationToken RestartBoardAnimation();
    std::vector<ITileModel*> BoardTilesByLayer(bool descending) const;
    /// How much larger the tile is on the board than in the bar.
    Vec2 SizeRatioOf(const ITileModel& tile) const;

    void PlaySelect(const ITileModel& tile);
    void PlayIceBreak();
    // Hands the results to the tile tracker, which calls StartClearAnimation once these tiles have
    // finished moving.
    void QueueClearAnimation(const std::vector<TilePendingResult>& results);
    void StartClearAnimation(const std::vector<TilePendingResult>& results);
    Vec2 SlotPosition(int slot) const;
    void FollowBarSpacing();
    Task<> AnimateMatchBarPositionChange(int slot, ITileModel& tile);
    Task<> Animate3TilesDestruction(ITileModel& left, ITileModel& centre, ITileModel& right);
    Task<> AnimateIceTileClear(ITileModel& tile);
    // Plays the thaw of a tile that lies in the bar, and adds it to the bar again so that it can
    // complete a triple.
    Task<> ReleaseFrozenTile(ITileModel& tile);
    Task<> RevealMysteryTile(TileView& view, ITileModel& tile);
    void ResetToDefaultMatchBarSize(TileView& view, const ITileModel& tile);
    void EnableTrail(TileView& view, const ITileModel& tile);

    IAudioService& _audio;
    IVibrationService& _vibration;
    // Used for work on the whole board, such as mounting, shaking and the bomb power-up, and for
    // announcing events.
    IAnimationProgressModel& _progress;
    // Used for work on one tile. Its scopes are what a queued clear waits for.
    ITileAnimationProgressModel& _tileProgress;
    ITileEffectSpawner& _effects;
    ITileViewPool& _tileViews;
    MatchBarView& _barView;
    GameBoardView& _boardView;
    IMatchBarModel& _bar;
    IGameBoardModel& _board;
    IScoreModel& _score;
    const IAnimationConfig& _config;
    const ITilesConfig& _tilesConfig;
    const IQuestsConfig& _questsConfig;
    IComboModel& _combo;
    const ITileSettingsProvider& _tileColors;
    // Given to particle effects in place of a view's token, so that a new animation on the view
    // does not cut them short.
    CancellationToken _sceneToken;
    /// Between two neighbouring slots, as the bar last placed its tiles.
    float _barSpacing = 0;
    // The array is indexed by Track, so another track needs a larger array.
    std::unordered_map<const TileView*, std::array<CancellationSource, 2>> _cancellationTokens;
    // Replaced by RestartBoardAnimation, which MountBoard and ShakeBoard call first.
    CancellationSource _boardAnimationToken;
    Subject<> _powerUpAnimationFinishedSubject;
};

} // namespace Driftwood
