/*
 * Turns glyphs into distance fields on first use and packs them in rows into a region of a texture
 * page. Get answers from its cache or else rasterizes the glyph, reserves a place, uploads the
 * field and remembers where it went. When the region is full, the whole cache is dropped and
 * packing starts over, so places handed out earlier hold only until then.
 */
#include "platform/text/GlyphAtlas.h"

#include "platform/assets/Assets.h"
#include "platform/render/DrawList.h"

namespace Driftwood {
namespace {

constexpr int KPadding = 14;

/// Two sweeps hand each pixel the nearest of its neighbours' seeds: the pixels at least partly on the far side.
std::vector<float> DistancesTo(const std::vector<float>& coverage, Vec2Int size) {
    std::vector<float> distances(coverage.size(), INFINITY);
    std::vector<Vec2Int> seeds(coverage.size());
    const auto offer = [&](int x, int y, int fromX, int fromY) {
        if (fromX < 0 || fromX >= size.x || fromY < 0 || fromY >= size.y) return;
        if (distances[fromY * size.x + fromX] == INFINITY) return;
        const Vec2Int seed = seeds[fromY * size.x + fromX];
        // Measured to the edge within the seed, not to its centre: a seed 3 pixels away with a
        // coverage of 0.25 gives 3 + 0.5 - 0.25 = 3.25.
        const float distance =
            Vec2Int{x - seed.x, y - seed.y}.ToFloat().Length() + 0.5f - coverage[seed.y * size.x + seed.x];
        if (distance >= distances[y * size.x + x]) return;
        distances[y * size.x + x] = distance;
        seeds[y * size.x + x] = seed;
    };
    for (int i = 0; i < size.x * size.y; ++i) {
        seeds[i] = {i % size.x, i / size.x};
        if (coverage[i] > 0) distances[i] = 0.5f - coverage[i];
    }
    // The first sweep draws on the left and the row above, the second on the right and the row
    // below, so each offer comes from a pixel the same sweep has already settled.
    for (const int step : {1, -1})
        for (int y = step > 0 ? 0 : size.y - 1; y >= 0 && y < size.y; y += step)
            for (int x = step > 0 ? 0 : size.x - 1; x >= 0 && x < size.x; x += step) {
                offer(x, y, x - step, y);
                for (const int side : {-1, 0, 1}) offer(x, y, x + side, y - step);
            }
    return distances;
}

/// The padded bitmap's field, averaged over blocks of `step` by `step` pixels.
std::vector<uint8_t> DistanceField(const GlyphBitmap& bitmap, Vec2Int size, int step) {
    std::vector<float> ink(static_cast<size_t>(size.x) * size.y);
    for (int y = 0; y < bitmap.Size.y; ++y)
        for (int x = 0; x < bitmap.Size.x; ++x)
            ink[(y + KPadding) * size.x + x + KPadding] = bitmap.Coverage[y * bitmap.Size.x + x] / 255.0f;
    std::vector<float> paper = ink;
    for (float& value : paper) value = 1 - value;
    const std::vector<float> toInk = DistancesTo(ink, size);
    const std::vector<float> toPaper = DistancesTo(paper, size);

    std::vector<float> sums(ink.size() / step / step);
    // Positive inside the glyph, negative outside: a pixel with coverage 0.75 is its own seed at
    // -0.25 and adds 0.25. With a width of 48 and a step of 2, pixel (5, 3) goes to block 1 * 24 +
    // 2 = 26.
    for (int i = 0; i < size.x * size.y; ++i)
        sums[i / size.x / step * (size.x / step) + i % size.x / step] += ink[i] < 1 ? -toInk[i] : toPaper[i];
    const float perPixel = 1 / (GlyphAtlas::KRange * IFontFace::KPixelsPerEm * static_cast<float>(step * step));
    std::vector<uint8_t> field;
    field.reserve(sums.size());
    // A sum of 0, right on the edge, becomes 128.
    for (const float sum : sums) field.push_back(static_cast<uint8_t>(Clamp01(0.5f + sum * perPixel) * 255 + 0.5f));
    return field;
}

} // namespace

int GlyphAtlas::Page() const {
    return _assets.Glyphs().Page;
}

void GlyphAtlas::SetDensity(Density density) {
    if (std::exchange(_density, density) != density) Clear();
}

GlyphAtlas::Glyph GlyphAtlas::Get(Font font, char32_t character, DrawList& list) {
    // The font takes the lowest bit, so its value must be 0 or 1: character 65 gives 130 or 131.
    const uint32_t key = character << 1 | static_cast<uint32_t>(font);
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;

    const GlyphBitmap bitmap = _assets.Face(font).Rasterize(character);
    // Even, so that the glyph falls on whole pixels at the low density too.
    const Vec2Int size{(bitmap.Size.x + 2 * KPadding + 1) & ~1, (bitmap.Size.y + 2 * KPadding + 1) & ~1};
    const Vec2Int corner = Reserve(size);
    const int step = _density == Density::Low ? 2 : 1;
    list.Upload({Page(),
                 {corner.x / step, corner.y / step},
                 {size.x / step, size.y / step},
                 DistanceField(bitmap, size, step)});

    // Here y points up, while texture rows run down, so the lower left corner is paired with the
    // bottom row, corner.y + size.y, below.
    const Vec2 lowerLeft = Vec2Int{bitmap.Bearing.x - KPadding, bitmap.Bearing.y + KPadding - size.y}.ToFloat();
    const Vec2 page = _assets.Pages()[Page()].Size.ToFloat();
    return _glyphs[key] = {
               {lowerLeft / IFontFace::KPixelsPerEm, (lowerLeft + size.ToFloat()) / IFontFace::KPixelsPerEm},
               {Vec2Int{corner.x, corner.y + size.y}.ToFloat() / page,
                Vec2Int{corner.x + size.x, corner.y}.ToFloat() / page}};
}

Vec2Int GlyphAtlas::Reserve(Vec2Int size) {
    const GlyphRegion& region = _assets.Glyphs();
    // Starts a new row below the tallest glyph of this one: at x = 80 in a region 100 wide, a
    // glyph of 30 no longer fits.
    if (_cursor.x + size.x > region.Size.x) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    // Get stores its entry after this returns, so the new glyph outlives the clearing.
    if (_cursor.y + size.y > region.Size.y) Clear();
    const Vec2Int corner{region.Corner.x + _cursor.x, region.Corner.y + _cursor.y};
    _cursor.x += size.x;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return corner;
}

void GlyphAtlas::Clear() {
    _glyphs.clear();
    _cursor = {};
    _shelfHeight = 0;
}

} // namespace Driftwood
