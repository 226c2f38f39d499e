/*
 * Lays text out in ems and then places it in its box. Measure turns the parsed text into items
 * with advances, and BreakIntoLines groups them by index. Of repeats the breaking at ever smaller
 * sizes until the text fits, and only then sets the pens, from the top line down. Spaces and line
 * breaks stay in the list until the end, because the lines refer to items by index.
 */
#include "platform/text/TextLayout.h"

#include "platform/assets/Assets.h"
#include "platform/text/RichText.h"

namespace Driftwood {
namespace {

// In ems. Both fonts have capitals of about this height, and lines are centred on them.
constexpr float KCapHeight = 0.7f;
constexpr float KLineHeight = 1.16f;
constexpr float KInlineHeight = 1.12f;
constexpr float KInlineGap = 0.07f;
constexpr float KShrinkStep = 0.95f;
// 0.95 to the power of 80 is about 0.0165, so a size of 48 shrinks to about 0.8 at the least, and
// text that still doesn't fit overflows.
constexpr int KMostShrinkSteps = 80;

struct Line {
    size_t Begin;
    size_t End;
    float Width;
};

/// Breaks at spaces only, so a word that is too long leaves its line too wide.
std::vector<Line> BreakIntoLines(const std::vector<TextLayout::Item>& items, float maxWidth) {
    // There is at least one line, so an empty text is one em high and the search for the widest
    // line has something to find.
    std::vector<Line> lines{{0, 0, 0}};
    // The width of spaces not yet followed by a word. It counts only when a word joins the line,
    // so spaces at a line's end don't shift aligned text.
    float gap = 0;
    for (size_t i = 0; i < items.size();) {
        if (items[i].Character == '\n') {
            ++i;
            lines.push_back({i, i, 0});
            gap = 0;
        } else if (items[i].Character == ' ') {
            gap += items[i++].Advance;
        } else {
            // Inline sprites have the character 0, so they belong to words and stick to the
            // letters beside them.
            Line word{i, i, 0};
            for (; i < items.size() && items[i].Character != ' ' && items[i].Character != '\n'; word.End = ++i)
                word.Width += items[i].Advance;
            const Line line = lines.back();
            const float joined = line.Width + std::exchange(gap, 0) + word.Width;
            if (line.Width > 0 && joined > maxWidth)
                lines.push_back(word);
            else
                lines.back() = {line.Begin, word.End, joined};
        }
    }
    return lines;
}

std::vector<TextLayout::Item> Measure(std::string_view text, const TextStyle& style, const Assets& assets) {
    std::vector<TextLayout::Item> items;
    for (const RichTextItem& item : ParseRichText(text)) {
        if (item.SpriteName.empty()) {
            // Outlined letters stand a little apart, or their outlines swallow the gaps between them.
            const float advance = assets.Face(style.Face).Advance(item.Character) + style.OutlineWidth * 0.25f;
            items.push_back({item.Character, {}, item.Tint, advance, {}});
        } else if (const Sprite sprite = assets.FindSprite("inline/" + std::string{item.SpriteName})) {
            items.push_back({0, sprite, {}, TextLayout::InlineArea(sprite).Max.x + KInlineGap, {}});
        }
    }
    return items;
}

} // namespace

Rect TextLayout::InlineArea(Sprite sprite) {
    const Vec2 size = sprite->Size * (KInlineHeight / sprite->Size.y);
    // The sprite keeps its proportions and is centred on the capitals, from 0.35 - 0.56 = -0.21 to
    // 0.91 ems. The gap lies on its left here, and Measure adds the one on its right.
    return Rect::Around({KInlineGap + size.x / 2, KCapHeight / 2}, size);
}

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, Vec2 box, const Assets& assets) {
    TextLayout layout{Measure(text, style, assets), style.Size, {}};
    const Vec2 limit{box.x > 0 ? box.x : INFINITY, box.y > 0 ? box.y : INFINITY};
    std::vector<Line> lines;
    for (int step = 0;; ++step, layout.EmSize *= KShrinkStep) {
        // The same box holds more ems at a smaller size, so the breaks change too: 480 units are
        // 10 ems at 48, and about 10.5 at 45.6.
        lines = BreakIntoLines(layout.Items, limit.x / layout.EmSize);
        const float height = 1 + KLineHeight * static_cast<float>(lines.size() - 1);
        layout.Size = Vec2{std::ranges::max(lines, {}, &Line::Width).Width, height} * layout.EmSize;
        if ((layout.Size.x <= limit.x && layout.Size.y <= limit.y) || step == KMostShrinkSteps) break;
    }

    // Taken from the box and not from the limit, whose infinite sides would spoil the pens. A side
    // of zero aligns the text around the box's corner.
    const Vec2 room = box / layout.EmSize;
    const float height = layout.Size.y / layout.EmSize;
    // The first baseline. One line in a room 2 high, centred, gets 0.5 + 1 - 0.85 = 0.65, which
    // puts the middle of its capitals at 1.
    float baseline = (room.y - height) * style.Alignment.y + height - (1 + KCapHeight) / 2;
    for (const Line& line : lines) {
        Vec2 pen{(room.x - line.Width) * style.Alignment.x, baseline};
        for (size_t i = line.Begin; i < line.End; ++i) {
            layout.Items[i].Pen = pen;
            pen.x += layout.Items[i].Advance;
        }
        baseline -= KLineHeight;
    }
    // Sprites also have a character below the space, hence the test for a picture.
    std::erase_if(layout.Items, [](const Item& item) { return !item.Picture && item.Character <= ' '; });
    return layout;
}

} // namespace Driftwood
