/*
 * Draws a sprite as up to nine clipped patches, or as a sector for a partial radial fill. Draw
 * sets any mask, fits the sprite into the rectangle and picks the path; both paths take positions
 * and texture coordinates from the same fractions, so a partial fill reveals the sprite instead of
 * squeezing it.
 */
#include "platform/ui/Image.h"

#include "platform/render/DrawList.h"

namespace Driftwood {
namespace {

/// Borders shrink, all alike, when the rectangle is too small for them. Those of a sprite that is sliced one way only
/// grow and shrink with its other side, so that round ends stay round.
float BorderScale(const SpriteData& sprite, Vec2 size) {
    const Vec2 rim{sprite.Border.Left + sprite.Border.Right, sprite.Border.Top + sprite.Border.Bottom};
    // Without top and bottom borders the scale follows the height: a sprite 40 high drawn 20 high
    // halves its side borders.
    const float natural = rim.y == 0 ? size.y / sprite.Size.y : rim.x == 0 ? size.x / sprite.Size.x : 1;
    // Borders of 60 in total across a width of 30 bring the scale down to 0.5 on all sides.
    return std::min({natural, rim.x > 0 ? size.x / rim.x : natural, rim.y > 0 ? size.y / rim.y : natural});
}

} // namespace

void Image::Draw(DrawList& list, const Projection& projection) {
    const Rect& rect = projection.LocalRect;
    // An empty rectangle is turned away here, before its size is used as a divisor further on.
    if (!_sprite || _fillAmount <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0) return;
    if (_mask) {
        const Node& shape = _mask->Transform();
        // The mask takes effect as a screen-space bounding box, so a rotated shape counts by the
        // box around it.
        const Rect area = (projection.WorldToScreen * shape.LocalToWorld()).BoundsOf(shape.LocalRect());
        list.SetMask(ScreenMask{_mask->_shape, area, _mask->_alpha, _mask->_inverted});
    }
    const Brush brush{_sprite, projection.LocalToScreen, FittedIn(rect), GetColor().Faded(projection.Alpha),
                      GetMaterial()};
    if (_fillMethod == FillMethod::Radial && _fillAmount < 1)
        DrawSector(list, brush);
    else
        DrawSlices(list, brush, brush.Bounds.Intersection(rect));
    // The mask belongs to the list, not to the brush, and would otherwise carry over to what is
    // drawn next.
    list.SetMask(std::nullopt);
}

Rect Image::FittedIn(const Rect& rect) const {
    if (_fit == Fit::Stretch) return rect;
    const Vec2 ratio = rect.Size() / _sprite->Size;
    const float scale = _fit == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    return Rect::Around(rect.Center(), _sprite->Size * scale);
}

void Image::DrawSlices(DrawList& list, const Brush& brush, Rect shown) const {
    const bool vertical = _fillMethod == FillMethod::Vertical;
    // The fill is a share of the visible part, so with Cover the cropped edges do not count. A
    // full radial fill also comes here and is not cut.
    shown.Max = shown.PointAt({vertical ? 1 : _fillAmount, vertical ? _fillAmount : 1});

    const Rect& whole = brush.Bounds;
    const float scale = BorderScale(*_sprite.operator->(), whole.Size());
    const Vec2 low{_sprite->Border.Left, _sprite->Border.Bottom};
    const Vec2 high{_sprite->Border.Right, _sprite->Border.Top};
    const std::array cuts{whole.Min, whole.Min + low * scale, whole.Max - high * scale, whole.Max};
    // Texture cuts use the unscaled borders: a left border of 20 on a sprite 100 wide ends at 0.2,
    // however small it is drawn.
    const std::array parts{Vec2{}, low / _sprite->Size, Vec2::All(1) - high / _sprite->Size, Vec2::All(1)};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect slice{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
            const Rect source{{parts[column].x, parts[row].y}, {parts[column + 1].x, parts[row + 1].y}};
            const Rect area = slice.Intersection(shown);
            // Missing borders give slices of no area; skipping them also avoids dividing by their
            // size.
            if (area.Size().x <= 0 || area.Size().y <= 0) continue;
            list.AddPatch(brush, area,
                          {source.PointAt((area.Min - slice.Min) / slice.Size()),
                           source.PointAt((area.Max - slice.Min) / slice.Size())});
        }
    }
}

void Image::DrawSector(DrawList& list, const Brush& brush) const {
    constexpr Vec2 KMiddle{0.5f, 0.5f};
    const auto rim = [&](float degrees) {
        const Vec2 heading = Vec2::Direction(90 - std::min(degrees, _fillAmount * 360));
        // Dividing by the larger component pushes the point out to the edge of the unit square: 45
        // degrees lands on the corner (1, 1).
        return KMiddle + heading / (2 * std::max(std::abs(heading.x), std::abs(heading.y)));
    };
    // A fill of 0.6 takes three quarters. The third starts at 180 degrees and `rim` stops it at
    // 216, where its last two corners coincide.
    for (int quarter = 0; static_cast<float>(quarter) < _fillAmount * 4; ++quarter) {
        const float start = static_cast<float>(quarter) * 90;
        const DrawList::Corners parts{KMiddle, rim(start), rim(start + 45), rim(start + 90)};
        DrawList::Corners corners;
        std::ranges::transform(parts, corners.begin(), [&](Vec2 part) { return brush.Bounds.PointAt(part); });
        list.AddShape(brush, corners, parts);
    }
}

} // namespace Driftwood
