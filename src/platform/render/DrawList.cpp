/*
 * Turns sprites and glyphs into quads in screen pixels, grouped into batches that keep the drawing
 * order. Begin empties the lists for a new frame; the Add methods then lead to AddQuad, which
 * drops quads outside the clip and extends the last batch or opens another. EndWorld divides the
 * frame: with blur on, the batches so far are counted as blurred and later quads do not join them.
 */
#include "platform/render/DrawList.h"

namespace Driftwood {
namespace {

/// The art is made for a screen 1080 pixels wide; up to here the half-size atlas is the sharper one.
constexpr float KLowDensityLimit = 0.62f;
constexpr float KShineHalfWidth = 0.16f;
constexpr float KShineStrength = 0.55f;

// Colour is scaled by alpha and rounded: red 1 at alpha 0.5 gives 128. An additive colour is
// scaled too, but stores alpha 0.
std::array<uint8_t, 4> Premultiplied(Color color, bool additive = false) {
    const float alpha = Clamp01(color.a);
    const auto byte = [](float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(additive ? 0 : alpha)};
}

// Measures along a slanted axis, 0 at the top left and 1 at the bottom right. The streak's centre
// travels from one half-width before to one beyond; at location 0.5 the top left corner gives (0 -
// 0.5) / 0.16, about -3.1.
float DistanceFromShine(const Brush& brush, Vec2 point) {
    const Vec2 size = brush.Bounds.Size();
    const Vec2 fromTopLeft{point.x - brush.Bounds.Min.x, brush.Bounds.Max.y - point.y};
    const float along = (fromTopLeft.x + fromTopLeft.y / 2) / (size.x + size.y / 2);
    return (along - Lerp(-KShineHalfWidth, 1 + KShineHalfWidth, brush.Shading.ShineLocation)) / KShineHalfWidth;
}

} // namespace

void DrawList::Begin(Vec2 screenSize) {
    _screenSize = screenSize;
    _clip = {{}, screenSize};
    _vertices.clear();
    _batches.clear();
    _uploads.clear();
    _blurredBatches = 0;
}

Density DrawList::TextureDensity() const {
    // The tighter side decides: 640 by 1136 gives 0.592 and so Low, 720 by 1280 gives 0.667 and so
    // High.
    return std::min(_screenSize.x / 1080, _screenSize.y / 1920) <= KLowDensityLimit ? Density::Low : Density::High;
}

void DrawList::EndWorld(const PostProcessVolume& volume) {
    _volume = volume;
    if (volume.Weight <= 0) return;
    if (volume.BlurSettings.Enabled && volume.BlurSettings.BlurIterations > 0) _blurredBatches = _batches.size();
    // A blurred picture is graded while it is put on the screen, which saves a pass.
    if (!volume.Grading.Enabled || _blurredBatches > 0) return;
    // The tint has to cover the whole screen, whatever clip was set last.
    _clip = {{}, _screenSize};
    AddPatch({"ui/white", Affine{}, _clip, volume.Grading.Tint.Faded(volume.Weight), Material{}}, _clip);
}

void DrawList::AddPatch(const Brush& brush, const Rect& area, const Rect& part) {
    if (brush.Shading.Shading != Material::Kind::Blurred) return AddShape(brush, CornersOf(area), CornersOf(part));
    // Faint copies in a ring blur a small icon well enough, and need no shader of their own.
    constexpr int KCopies = 6;
    constexpr float KOpacity = 0.3f;
    for (int i = 0; i < KCopies; ++i) {
        // The shift follows the whole sprite's size, not the patch's, so the pieces of one sprite
        // stay aligned: 200 by 100 moves up to 7 across and 3.5 up.
        const Vec2 shift = Vec2::Direction(360.0f * static_cast<float>(i) / KCopies) * brush.Bounds.Size() * 0.035f;
        AddShape(brush, CornersOf({area.Min + shift, area.Max + shift}), CornersOf(part),
                 {KOpacity, KOpacity, KOpacity, KOpacity});
    }
}

void DrawList::AddShape(const Brush& brush, const Corners& corners, const Corners& parts,
                        const std::array<float, 4>& opacities) {
    if (brush.Tint.a <= 0) return;
    const Material& material = brush.Shading;
    const bool additive = material.Shading == Material::Kind::Additive;
    const bool shining =
        material.Shading == Material::Kind::Shine && material.ShineLocation > 0 && material.ShineLocation < 1;
    // Opaque takes a solid picture, no mask and a stored alpha of 255 at all four corners, which
    // additive quads never have.
    bool opaque = brush.Picture->Opaque && !_mask;
    std::array<Vertex, 4> quad{};
    for (size_t i = 0; i < quad.size(); ++i) {
        quad[i].Position = brush.ToScreen(corners[i]);
        quad[i].Uv = brush.Picture->Uv.PointAt(parts[i]);
        quad[i].Tint = Premultiplied(brush.Tint.Faded(opacities[i]), additive);
        if (shining) quad[i].Effect = {0, 0, DistanceFromShine(brush, corners[i]), KShineStrength};
        opaque = opaque && quad[i].Tint[3] == 255;
    }
    AddQuad(brush.Picture->Page, quad, opaque, shining);
}

void DrawList::AddGlyph(int page, const Affine& toScreen, const Rect& area, const Rect& uv, Color color, float edge,
                        float steepness) {
    const Corners corners = CornersOf(area);
    const Corners uvs = CornersOf(uv);
    const auto tint = Premultiplied(color);
    std::array<Vertex, 4> quad{};
    for (size_t i = 0; i < quad.size(); ++i) quad[i] = {toScreen(corners[i]), uvs[i], tint, {edge, steepness, 0, 0}};
    AddQuad(page, quad, false, true);
}

void DrawList::AddQuad(int page, const std::array<Vertex, 4>& quad, bool opaque, bool hasEffects) {
    Rect bounds{quad[0].Position, quad[0].Position};
    for (const Vertex& vertex : quad) bounds = bounds.Including(vertex.Position);
    if (!bounds.Overlaps(_clip)) return;

    // Only the last batch may be extended, since joining an earlier one would change the drawing
    // order.
    const Batch* last = _batches.size() > _blurredBatches ? &_batches.back() : nullptr;
    // FirstQuad is taken before this quad's vertices go in: 12 vertices so far make it 3.
    if (!last || last->Page != page || last->Clip != _clip || last->Mask != _mask || last->Opaque != opaque)
        _batches.push_back({page, _clip, _mask, opaque, false, _vertices.size() / 4, 0});
    // Effects do not split a batch, as quads without them carry zeros. The batch is looked up
    // again because the push may have moved what last points to.
    _batches.back().HasEffects |= hasEffects;
    ++_batches.back().QuadCount;
    _vertices.insert(_vertices.end(), quad.begin(), quad.end());
}

} // namespace Driftwood
