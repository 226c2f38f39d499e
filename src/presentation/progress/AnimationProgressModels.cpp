/*
 * Keeps track of running animations by id and holds back actions until the tiles they concern are
 * idle. Starting adds an entry, and removing it by id ends it. For tiles, a removal also looks for
 * a queued action that has become free to run.
 */
#include "presentation/progress/AnimationProgressModels.h"

#include "platform/core/Errors.h"

namespace Driftwood {

int TileAnimationProgressModel::Start(int tileId) {
    return _animationsInProgress.emplace_back(_nextProgressId++, tileId).AnimationId;
}

void TileAnimationProgressModel::Remove(int progressId) {
    std::erase_if(_animationsInProgress,
                  [progressId](const auto& running) { return running.AnimationId == progressId; });
    // At most one queued action runs per removal: the oldest whose tiles are all idle.
    const auto free = std::ranges::find_if(
        _animationQueue, [this](const auto& queued) { return !AreAnyTilesAnimating(queued.PendingTileIds); });
    if (free == _animationQueue.end()) return;
    // Taken out of the queue before it runs, because the action may call back into this model and
    // change the vector, which would invalidate the iterator.
    const std::function<void()> action = std::move(free->PendingAnimation);
    _animationQueue.erase(free);
    // This is called from destructors.
    if (action) RunGuarded(action);
}

void TileAnimationProgressModel::QueueWhenAllFinished(const std::vector<TilePendingResult>& results,
                                                      std::function<void()> action) {
    std::vector<int> tileIds;
    tileIds.reserve(results.size());
    for (const TilePendingResult& result : results) tileIds.push_back(result.TileModel->Id());
    // A tile can have several entries, and the action waits for all of them. With no results there
    // is nothing to wait for, and it runs at once, before this method returns.
    if (AreAnyTilesAnimating(tileIds))
        _animationQueue.push_back({std::move(tileIds), std::move(action)});
    else
        action();
}

bool TileAnimationProgressModel::AreAnyTilesAnimating(const std::vector<int>& tileIds) const {
    return std::ranges::find_first_of(_animationsInProgress, tileIds, {}, &TileAnimationData::TileId) !=
           _animationsInProgress.end();
}

int PowerUpAnimationProgressModel::Start() {
    const int id = _animationsInProgress.emplace_back(_nextProgressId++);
    _anyAnimationsInProgress.SetValue(true);
    return id;
}

void PowerUpAnimationProgressModel::Remove(int progressId) {
    std::erase(_animationsInProgress, progressId);
    // Stays true until the last entry is gone: with 0 and 1 running, removing 0 changes nothing.
    _anyAnimationsInProgress.SetValue(!_animationsInProgress.empty());
}

// Looks at the current state of all three trackers, not at the value published by the last tick.
bool AnimationProgressModel::AnyTrackerIsBusy() const {
    return !_animationsInProgress.empty() || _tiles.AnyAnimationInProgress() ||
           _powerUps.AnyAnimationInProgress().Value();
}

} // namespace Driftwood
