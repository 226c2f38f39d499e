/*
 * Draws text as distance field glyphs and inline sprites. The layout is kept until the text or the
 * box changes; Draw maps it from ems to the screen, returns early if nothing could show, and then
 * queues outlines before letters, so that no outline covers a neighbouring letter.
 */
#include "platform/text/Label.h"

#include "platform/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/text/GlyphAtlas.h"

namespace Driftwood {

Label::Label(Node& node, const TextStyle& style, std::string text)
    : Graphic(node), _style(style), _text(std::move(text)) {
    SetColor(style.Fill);
}

void Label::SetText(std::string_view text) {
    if (_text == text) return;
    _text = text;
    _layoutBox.reset();
}

const TextLayout& Label::LayoutFor(Vec2 box) {
    // SetText leaves no stored box, which differs from every box, so new text is laid out even at
    // an unchanged size.
    if (std::exchange(_layoutBox, box) != box)
        _layout = TextLayout::Of(_text, _style, box, Engine::Current().Content());
    return _layout;
}

void Label::Draw(DrawList& list, const Projection& projection) {
    const TextLayout& layout = LayoutFor(projection.LocalRect.Size());
    const Affine emToScreen =
        projection.LocalToScreen * Affine::From(projection.LocalRect.Min, 0, Vec2::All(layout.EmSize));
    // The screen length over which a field runs from 0 to 1: with an em 50 long on the screen, 0.4
    // * 50 = 20.
    const float steepness = GlyphAtlas::KRange * emToScreen.YAxis.Length();
    const float alpha = projection.Alpha * GetColor().a;
    // Text may overflow its box. A rectangle of twice both sizes together, centred on the box's
    // lower left corner, holds it at alignments from 0 to 1.
    const Rect reach =
        emToScreen.BoundsOf(Rect::Around({}, (projection.LocalRect.Size() + layout.Size) * 2 / layout.EmSize));
    if (steepness <= 0 || alpha <= 0 || !reach.Overlaps({{}, list.ScreenSize()})) return;

    GlyphAtlas& atlas = Engine::Current().Glyphs();
    const auto drawGlyph = [&](const TextLayout::Item& item, float drop, float outline, Color color) {
        const GlyphAtlas::Glyph glyph = atlas.Get(_style.Face, item.Character, list);
        const Vec2 pen = item.Pen - Vec2{0, drop};
        // An outline moves the edge outwards in the field: 0.1 ems put it at 0.5 - 0.25 = 0.25.
        list.AddGlyph(atlas.Page(), emToScreen, {glyph.Area.Min + pen, glyph.Area.Max + pen}, glyph.Uv, color,
                      0.5f - outline / GlyphAtlas::KRange, steepness);
    };

    // The outline lies under the whole letter and would show through a faded one, so it fades sooner.
    const Color outline = _style.Outline.Faded(alpha * alpha);
    for (const TextLayout::Item& item : layout.Items) {
        if (item.Picture || outline.a <= 0) continue;
        if (_style.Shadow > 0) drawGlyph(item, _style.Shadow, _style.OutlineWidth, outline);
        drawGlyph(item, 0, _style.OutlineWidth, outline);
    }
    for (const TextLayout::Item& item : layout.Items) {
        if (item.Picture) {
            const Rect area = TextLayout::InlineArea(item.Picture);
            list.AddPatch({item.Picture, emToScreen, area, Color{}.Faded(alpha), GetMaterial()},
                          {area.Min + item.Pen, area.Max + item.Pen});
        } else {
            // The graphic's own alpha is already part of `alpha`, and without WithAlpha(1) it
            // would count twice.
            drawGlyph(item, 0, 0, item.Tint.value_or(GetColor().WithAlpha(1)).Faded(alpha));
        }
    }
}

} // namespace Driftwood
