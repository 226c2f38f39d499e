#pragma once

#include "platform/render/DrawList.h"
#include "platform/sdl/GlObjects.h"

#include <memory>
#include <span>

namespace Driftwood {

class Assets;

/// Draws a DrawList with OpenGL ES 2. Atlas pages and shaders are loaded when they are first needed.
class GlRenderer {
public:
    explicit GlRenderer(const Assets& assets);

    /// Clears the whole framebuffer, draws the list into the viewport, and returns the number of draw calls.
    int Draw(const DrawList& list, const GlViewport& viewport);

private:
    enum class Shader { Plain, Effects, Masked, BlurPass, Graded };

    const GlProgram& Use(Shader shader, Vec2 screenSize);
    const GlTexture& Page(int index);
    void Upload(const GlyphUpload& glyph);
    void DrawBatches(const DrawList& list, std::span<const Batch> batches, const GlViewport& viewport);
    void SetMask(const GlProgram& program, const ScreenMask& mask);
    void DrawBlurred(const DrawList& list, std::span<const Batch> world, const GlViewport& viewport);
    void DrawPicture(const GlTexture& picture, float opacity);
    void DrawQuads(std::span<const Vertex> vertices);

    const Assets& _assets;
    Density _density = Density::Low;
    std::vector<std::unique_ptr<GlTexture>> _pages;
    std::array<std::optional<GlProgram>, 5> _programs;
    std::array<std::optional<GlTarget>, 2> _blurTargets;
    std::vector<uint16_t> _indices;
    int _drawCalls = 0;
};

} // namespace Driftwood
