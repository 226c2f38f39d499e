#pragma once

#include "gameplay/tiles/ITileModel.h"

namespace Driftwood {

/// The row of slots that tapped tiles fly into.
///
/// A cleared tile stays listed until its animation removes it, so the list can be longer than the bar. Only
/// uncleared tiles count towards IsFull().
class IMatchBarModel {
public:
    virtual ~IMatchBarModel() = default;

    /// Places the tile beside its equals and returns what that clears or thaws: the triple, then its neighbours.
    virtual std::vector<TilePendingResult> Add(ITileModel& tileModel) = 0;
    virtual void RemoveTile(ITileModel& tileModel) = 0;
    virtual bool IsFull() const = 0;
    /// From left to right.
    virtual const std::vector<ITileModel*>& Tiles() const = 0;
    virtual int MaxSize() const = 0;
    /// After every Add and RemoveTile.
    virtual const Stream<>& OnMatchBarUpdated() const = 0;
    virtual const ReadOnlyProperty<bool>& MatchBarExtended() const = 0;
    virtual void Extend() = 0;
    /// Whether an earlier triple still stands to the left of all of these.
    virtual bool AnyClearedMatchableTilesBefore(const std::vector<TilePendingResult>& results) const = 0;
    /// A tile that is in the bar counts itself.
    virtual int CountMatchableTiles(const ITileModel& tileModel) const = 0;
};

} // namespace Driftwood
