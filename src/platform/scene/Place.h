#pragma once

#include "platform/core/Math.h"

namespace Driftwood {

/// Where a node's rectangle lies in its parent's.
///
/// The anchors are fractions of the parent's rectangle. The node's pivot lies `Position` away from its anchor, and
/// the node is `Size` larger than the span between the anchors. The helpers all leave the pivot in the middle.
struct Place {
    Vec2 Position{};
    Vec2 Size{};
    Vec2 AnchorMin{0.5f, 0.5f};
    Vec2 AnchorMax{0.5f, 0.5f};
    Vec2 Pivot{0.5f, 0.5f};

    /// With a size of zero, an image takes its sprite's size and a label is as large as its text.
    static constexpr Place At(Vec2 anchor, Vec2 position, Vec2 size = {}) { return {position, size, anchor, anchor}; }
    static constexpr Place Center(Vec2 position = {}, Vec2 size = {}) { return At({0.5f, 0.5f}, position, size); }
    static constexpr Place Top(Vec2 position, Vec2 size = {}) { return At({0.5f, 1}, position, size); }
    static constexpr Place Bottom(Vec2 position, Vec2 size = {}) { return At({0.5f, 0}, position, size); }
    static constexpr Place Left(Vec2 position, Vec2 size = {}) { return At({0, 0.5f}, position, size); }
    static constexpr Place Right(Vec2 position, Vec2 size = {}) { return At({1, 0.5f}, position, size); }
    static constexpr Place TopLeft(Vec2 position, Vec2 size = {}) { return At({0, 1}, position, size); }
    static constexpr Place TopRight(Vec2 position, Vec2 size = {}) { return At({1, 1}, position, size); }
    static constexpr Place BottomLeft(Vec2 position, Vec2 size = {}) { return At({0, 0}, position, size); }
    static constexpr Place BottomRight(Vec2 position, Vec2 size = {}) { return At({1, 0}, position, size); }

    static constexpr Place Fill(Insets margin = {}) {
        return {Vec2{margin.Left - margin.Right, margin.Bottom - margin.Top} / 2,
                -Vec2{margin.Left + margin.Right, margin.Top + margin.Bottom},
                {0, 0},
                {1, 1}};
    }

    constexpr Place WithPivot(Vec2 pivot) const { return {Position, Size, AnchorMin, AnchorMax, pivot}; }
};

} // namespace Driftwood
