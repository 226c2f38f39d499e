#pragma once

#include <functional>

namespace Driftwood {

enum class ElementType;
class ITileModel;

/// Decides which of the board's tiles can be tapped, covered or not. "First" and "last" go by board order.
///
/// An operation that finds no tile to free logs an error and hands the blocking back to the board, so that the player
/// is never locked out.
class ITileOverrideModel {
public:
    using Predicate = std::function<bool(const ITileModel&)>;

    virtual ~ITileOverrideModel() = default;

    virtual void EnableOnlyLastElementType(ElementType type) = 0;
    /// Those of the highest sub types.
    virtual void Enable3LastMatchableTiles() = 0;
    /// The equals of the bar's first tile.
    virtual void EnableTilesWithSameTypeFromMatchBar() = 0;
    /// Ice and frozen tiles stay as they are.
    virtual void EnableAllMatchableTilesOfFirstSubType() = 0;
    virtual void EnableTilesAt_Z_Level(int zLevel) = 0;
    virtual void EnableOnlyLastElementWhere(const Predicate& predicate) = 0;
    virtual void EnableAll() = 0;
    virtual void DisableAll() = 0;

    /// Taps are ignored, but the tiles look as before. Only for the tiles that are on the board now.
    virtual void DisableHitBoxes() = 0;
    virtual void EnableHitBoxes() = 0;
    /// Goes back to the board's own blocking. Does nothing while the tutorial is overriding.
    virtual void UpdateBlockState() = 0;
};

} // namespace Driftwood
