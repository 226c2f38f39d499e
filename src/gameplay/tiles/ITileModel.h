#pragma once

#include "gameplay/level/LevelData.h"
#include "platform/reactive/Property.h"

namespace Driftwood {

class IGameBoardModel;
class ITileModel;

/// How the match bar places a tile: after the others, beside its equals, or at the very end.
enum class TileSortingStrategyType { None, BySubType, AlwaysLast };

enum class TileClearType {
    FinalClear,
    /// A frozen tile has lost its ice and must be placed again.
    FrozenRelease,
};

enum class MatchableTileModifierType { Normal, Mystery, Frozen, Bomb };

/// Something that a move into the bar has done to a tile, and that is still to be shown.
struct TilePendingResult {
    TileClearType ClearType;
    ITileModel* TileModel;
};

/// One tile of the running level, and the owner of whatever is attached to it. It stays in memory until the level ends.
class ITileModel : public virtual IDisposer {
public:
    /// The index of its element in the level.
    virtual int Id() const = 0;
    virtual Driftwood::ElementType ElementType() const = 0;
    /// The face, or the kind of quest resource.
    virtual int SubType() const = 0;
    virtual void SetSubType(int subType) = 0;
    virtual void AssignQuestResource(int questResourceId) = 0;
    virtual Vec3Int Position() const = 0;
    virtual void SetPosition(Vec3Int position) = 0;
    virtual Vec2Int Size() const = 0;
    /// In grid units.
    virtual Driftwood::Rect Rect() const = 0;

    /// Written by the bar. It keeps its last value when the tile leaves.
    virtual ReactiveProperty<int>& MatchBarIndex() = 0;
    virtual bool IsOnGameBoard() const = 0;
    /// Part of a triple, or broken ice. It is in the bar until its animation ends.
    virtual bool Cleared() const = 0;
    virtual void SetCleared(bool cleared) = 0;
    /// Whether its view slides by itself when its slot changes.
    virtual bool AutoMatchBarPositionUpdateEnabled() const = 0;
    virtual void SetAutoMatchBarPositionUpdateEnabled(bool enabled) = 0;
    /// For tutorials: taps are ignored, and nothing shows it.
    virtual bool InteractionDisabled() const = 0;
    virtual void SetInteractionDisabled(bool disabled) = 0;

    /// Overlapped by a tile of its own layer or a higher one.
    virtual const ReadOnlyProperty<bool>& IsBlocked() const = 0;
    /// Does nothing while a tutorial overrides the blocked states.
    virtual void UpdateBlockedState() = 0;
    /// Publishes even if the state stays the same.
    virtual void OverrideBlockState(bool isBlocked) = 0;
    /// Free, on the board, and the level takes taps.
    virtual bool GetIsSelectable() const = 0;

    /// Neither ice nor frozen.
    virtual bool IsMatchable() const = 0;
    virtual TileSortingStrategyType TileSortingStrategy() const = 0;

    /// False and 0 for a property that the tile doesn't have.
    virtual bool GetBoolProperty(const std::string& name) const = 0;
    virtual void SetBoolProperty(const std::string& name, bool value) = 0;
    virtual int GetIntProperty(const std::string& name) const = 0;
    /// Null if it has no such property.
    virtual ReactiveProperty<int>* TryGetIntRxProperty(const std::string& name) = 0;

    /// Leaves the board for the bar, and returns what that clears or thaws.
    virtual std::vector<TilePendingResult> MoveToMatchBar() = 0;
    /// A bomb keeps its remaining turns.
    virtual void MoveToGameBoard() = 0;
    /// A triple beside it breaks ice and thaws a frozen tile. Any other tile is not affected.
    virtual std::optional<TileClearType> ApplyCollateralDamage() = 0;
    /// Reports the tile as cleared to the level, then ends what is attached to it.
    virtual void Dispose() = 0;

    bool IsSameSubType(const ITileModel& other) const {
        return ElementType() == other.ElementType() && SubType() == other.SubType();
    }
    bool CanMatchWith(const ITileModel& other) const {
        return IsSameSubType(other) && !Cleared() && !other.Cleared() && IsMatchable() && other.IsMatchable();
    }
};

class ITileModelFactory {
public:
    virtual ~ITileModelFactory() = default;

    /// Ids count up from 0. `data` must last as long as the level.
    virtual ITileModel& Create(int tileType, const BoardElementData& data, IGameBoardModel& gameBoardModel) = 0;
};

namespace TileModelExtensions {

inline bool IsMysteryTile(const ITileModel& tile) {
    return tile.GetBoolProperty(MatchableTileProperties::Mystery);
}

inline bool IsFrozen(const ITileModel& tile) {
    return tile.GetBoolProperty(MatchableTileProperties::Frozen);
}

} // namespace TileModelExtensions

namespace MatchableTileModifierTypeExtensions {

/// By which properties the element has, whatever their values.
MatchableTileModifierType GetModifierType(const BoardElementData& element);
/// As the tile is now: revealed, thawed or exploded, it is Normal.
MatchableTileModifierType GetModifierType(const ITileModel& tile);

} // namespace MatchableTileModifierTypeExtensions
} // namespace Driftwood
