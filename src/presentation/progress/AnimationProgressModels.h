/*
 * Declares three trackers of running animations: for tiles, for power-ups, and one that combines
 * both with entries of its own. Whoever starts an animation gets an id and must hand it back to
 * the same tracker, or that tracker stays busy. The combined state is published once per tick,
 * while the two others change at once.
 */
#pragma once

#include "platform/di/Implements.h"
#include "presentation/progress/IAnimationProgressModel.h"

namespace Driftwood {

class TileAnimationProgressModel final : public Implements<ITileAnimationProgressModel> {
public:
    bool AnyAnimationInProgress() const override { return !_animationsInProgress.empty(); }
    int Start(int tileId) override;
    void Remove(int progressId) override;
    void QueueWhenAllFinished(const std::vector<TilePendingResult>& results, std::function<void()> action) override;

private:
    // Pairs the run with its tile, as one tile may be in several animations at a time.
    struct TileAnimationData {
        int AnimationId;
        int TileId;
    };

    struct QueuedTileAnimationData {
        // Holds every tile of the request, the idle ones too. All are checked again on each
        // removal, so a tile that starts moving meanwhile also delays the action.
        std::vector<int> PendingTileIds;
        std::function<void()> PendingAnimation;
    };

    bool AreAnyTilesAnimating(const std::vector<int>& tileIds) const;

    // Ids count up from 0 in each tracker separately, so the same number can be in use in two of
    // them.
    int _nextProgressId = 0;
    std::vector<TileAnimationData> _animationsInProgress;
    std::vector<QueuedTileAnimationData> _animationQueue;
};

class PowerUpAnimationProgressModel final : public Implements<IPowerUpAnimationProgressModel> {
public:
    int Start() override;
    void Remove(int progressId) override;
    const ReadOnlyProperty<bool>& AnyAnimationInProgress() const override { return _anyAnimationsInProgress; }

private:
    std::vector<int> _animationsInProgress;
    ReactiveProperty<bool> _anyAnimationsInProgress;
    int _nextProgressId = 0;
};

class AnimationProgressModel final : public Implements<IAnimationProgressModel, ITickable> {
public:
    AnimationProgressModel(const ITileAnimationProgressModel& tiles, const IPowerUpAnimationProgressModel& powerUps)
        : _tiles(tiles), _powerUps(powerUps) {}

    const ReadOnlyProperty<bool>& AnyAnimationInProgress() const override { return _anyAnimationInProgress; }
    // Needs both tests. An animation started since the last tick shows only in the trackers, and
    // one that ended since then still shows in the property. Rest is thus reported only once a
    // tick has published it and nothing has started after that.
    bool IsAtRest() const override { return !_anyAnimationInProgress.Value() && !AnyTrackerIsBusy(); }
    const Stream<>& BoardLoaded() const override { return _boardLoadedSubject; }
    const Stream<>& TileAnimationStarted() const override { return _tileAnimationStarted; }
    int Start() override { return _animationsInProgress.emplace_back(_nextProgressId++); }
    // Leaves the published property alone; the next tick updates it.
    void Remove(int progressId) override { std::erase(_animationsInProgress, progressId); }
    void PublishBoardMounted() override { _boardLoadedSubject.Publish(); }
    void PublishTileAnimationStarted() override { _tileAnimationStarted.Publish(); }
    // Sampling once per tick hides short gaps: if one animation ends and another starts between
    // two ticks, the property stays true.
    void Tick() override { _anyAnimationInProgress.SetValue(AnyTrackerIsBusy()); }

private:
    bool AnyTrackerIsBusy() const;

    // Both trackers are only read here, and must outlive this object.
    const ITileAnimationProgressModel& _tiles;
    const IPowerUpAnimationProgressModel& _powerUps;
    std::vector<int> _animationsInProgress;
    ReactiveProperty<bool> _anyAnimationInProgress;
    Subject<> _boardLoadedSubject;
    Subject<> _tileAnimationStarted;
    int _nextProgressId = 0;
};

} // namespace Driftwood
