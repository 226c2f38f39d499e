#pragma once

#include "gameplay/tiles/ITileModel.h"

namespace Driftwood {

/// Counts running animations by ids. Hold an id through a ProgressScope: one that is lost leaves the level undecided.
class IProgressTracker {
public:
    virtual ~IProgressTracker() = default;

    /// An id that is not registered removes nothing.
    virtual void Remove(int progressId) = 0;
};

/// The animations that belong to no single tile, and the sum of all three trackers.
class IAnimationProgressModel : public IProgressTracker {
public:
    /// Any animation of any tracker, as of the last tick: one that starts as another ends leaves no gap.
    virtual const ReadOnlyProperty<bool>& AnyAnimationInProgress() const = 0;
    /// Neither that flag is up, nor has an animation started since the last tick.
    virtual bool IsAtRest() const = 0;
    virtual const Stream<>& BoardLoaded() const = 0;
    /// A tile has set off for the bar, or back to the board.
    virtual const Stream<>& TileAnimationStarted() const = 0;
    virtual int Start() = 0;
    virtual void PublishBoardMounted() = 0;
    virtual void PublishTileAnimationStarted() = 0;
};

class ITileAnimationProgressModel : public IProgressTracker {
public:
    virtual bool AnyAnimationInProgress() const = 0;
    /// A tile may have several animations at once.
    virtual int Start(int tileId) = 0;
    /// Runs the action now if these tiles rest, else inside a later Remove. Each Remove runs at most one, the oldest.
    virtual void QueueWhenAllFinished(const std::vector<TilePendingResult>& results, std::function<void()> action) = 0;
};

class IPowerUpAnimationProgressModel : public IProgressTracker {
public:
    virtual int Start() = 0;
    /// Changes inside Start and Remove.
    virtual const ReadOnlyProperty<bool>& AnyAnimationInProgress() const = 0;
};

/// Registers an animation for as long as it lives, or until End().
class [[nodiscard]] ProgressScope {
public:
    explicit ProgressScope(IAnimationProgressModel& tracker) : _tracker(&tracker), _id(tracker.Start()) {}
    explicit ProgressScope(IPowerUpAnimationProgressModel& tracker) : _tracker(&tracker), _id(tracker.Start()) {}
    ProgressScope(ITileAnimationProgressModel& tracker, const ITileModel& tile)
        : _tracker(&tracker), _id(tracker.Start(tile.Id())) {}
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;
    ~ProgressScope() { End(); }

    void End() {
        if (_tracker) std::exchange(_tracker, nullptr)->Remove(_id);
    }

private:
    IProgressTracker* _tracker;
    int _id;
};

} // namespace Driftwood
