#pragma once

#include "platform/assets/Sprite.h"
#include "platform/render/Material.h"
#include "platform/render/PostProcessVolume.h"

#include <array>
#include <optional>
#include <vector>

namespace Driftwood {

struct Vertex {
    Vec2 Position;
    Vec2 Uv;
    /// Premultiplied. A colour with no alpha adds light.
    std::array<uint8_t, 4> Tint;
    /// Glyphs: the distance value at the edge, and how steeply coverage rises across it (0 for a sprite).
    /// Shine: the distance from the streak in half-widths, and the streak's strength.
    std::array<float, 4> Effect;
};

/// Multiplies what is drawn by a sprite's alpha, laid over a rectangle of the screen.
struct ScreenMask {
    Sprite Shape;
    Rect Area;
    float Strength;
    /// The shape cuts a hole instead.
    bool Inverted;

    bool operator==(const ScreenMask&) const = default;
};

/// One draw call.
struct Batch {
    int Page;
    Rect Clip;
    std::optional<ScreenMask> Mask;
    /// Covers what is behind it, so it can be drawn without blending.
    bool Opaque;
    bool HasEffects;
    size_t FirstQuad;
    size_t QuadCount;
};

/// New glyph pixels, as one distance value each, for a rectangle of an atlas page.
struct GlyphUpload {
    int Page;
    Vec2Int Corner;
    Vec2Int Size;
    std::vector<uint8_t> Distances;
};

/// What the pieces of one sprite have in common.
struct Brush {
    Sprite Picture;
    const Affine& ToScreen;
    /// The whole sprite's rectangle, which a shine crosses.
    Rect Bounds;
    Color Tint;
    const Material& Shading;
};

/// The one batcher: a frame's sprites, text and particles as quads in screen pixels. It keeps its memory.
class DrawList {
public:
    using Corners = std::array<Vec2, 4>;

    void Begin(Vec2 screenSize);
    void SetClip(const Rect& clip) { _clip = clip; }
    void SetMask(const std::optional<ScreenMask>& mask) { _mask = mask; }
    /// What has been added so far is the main camera's picture, to which the volume applies.
    void EndWorld(const PostProcessVolume& volume);

    /// Draws `part` of the sprite (in fractions of it) into the local rectangle `area`.
    void AddPatch(const Brush& brush, const Rect& area, const Rect& part = {{0, 0}, {1, 1}});
    /// Any four corners, in the order of their rim. `parts` are their places in the sprite.
    void AddShape(const Brush& brush, const Corners& corners, const Corners& parts,
                  const std::array<float, 4>& opacities = {1, 1, 1, 1});
    void AddGlyph(int page, const Affine& toScreen, const Rect& area, const Rect& uv, Color color, float edge,
                  float steepness);
    void Upload(GlyphUpload glyph) { _uploads.push_back(std::move(glyph)); }

    Vec2 ScreenSize() const { return _screenSize; }
    Density TextureDensity() const;
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<Batch>& Batches() const { return _batches; }
    const std::vector<GlyphUpload>& Uploads() const { return _uploads; }
    /// The first this many batches are to be blurred; none if the blur is off.
    size_t BlurredBatchCount() const { return _blurredBatches; }
    const PostProcessVolume& PostProcess() const { return _volume; }

    static Corners CornersOf(const Rect& r) { return {r.Min, Vec2{r.Max.x, r.Min.y}, r.Max, Vec2{r.Min.x, r.Max.y}}; }

private:
    void AddQuad(int page, const std::array<Vertex, 4>& quad, bool opaque, bool hasEffects);

    Vec2 _screenSize;
    Rect _clip;
    std::optional<ScreenMask> _mask;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<GlyphUpload> _uploads;
    size_t _blurredBatches = 0;
    PostProcessVolume _volume;
};

} // namespace Driftwood
