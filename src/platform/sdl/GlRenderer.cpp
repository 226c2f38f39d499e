/*
 * Turns a DrawList into GL calls. Each frame first drops atlas pages of another density and
 * uploads new glyphs, then draws the batches in order, since later ones blend over earlier ones.
 * If the list asks for blur, its leading batches go through small offscreen targets and come back
 * as one picture, with the remaining batches drawn sharp on top. Blending, scissor and the bound
 * framebuffer are shared GL state, which each step sets for itself before drawing.
 */
#include "platform/sdl/GlRenderer.h"

#include "platform/assets/Assets.h"
#include "platform/sdl/Sdl.h"

#include <SDL_image.h>

namespace Driftwood {
namespace {

// Indices are 16 bits wide, and the last corner of the last quad is 16383 * 4 + 3 = 65535, the
// highest they can hold.
constexpr size_t KMostQuadsInACall = 16'384;

// In the order of GlRenderer::Shader. All colours are premultiplied.
constexpr std::array KFragmentShaders{
    R"(
void main() { gl_FragColor = texture2D(picture, uv) * tint; })",
    R"(
void main() {
    vec4 texel = texture2D(picture, uv);
    float coverage = clamp((texel.a - effect.x) * effect.y + 0.5, 0.0, 1.0);
    float shine = max(1.0 - abs(effect.z), 0.0) * effect.w;
    texel.rgb += (texel.a - texel.rgb) * shine;
    gl_FragColor = (effect.y > 0.0 ? vec4(coverage) : texel) * tint;
})",
    R"(
uniform sampler2D mask;
uniform vec4 maskArea;
uniform vec4 maskUv;
uniform vec2 maskRange;
void main() {
    vec2 at = (point - maskArea.xy) / maskArea.zw;
    vec2 inside = clamp(at, 0.0, 1.0);
    float shape = at == inside ? texture2D(mask, maskUv.xy + inside * maskUv.zw).a : 0.0;
    gl_FragColor = texture2D(picture, uv) * tint * mix(maskRange.x, maskRange.y, shape);
})",
    R"(
uniform vec2 spread;
void main() {
    gl_FragColor = texture2D(picture, uv) * 0.4 + (texture2D(picture, uv - spread) + texture2D(picture, uv + spread)) * 0.3;
})",
    R"(
uniform vec4 grade;
void main() { gl_FragColor = vec4(mix(texture2D(picture, uv).rgb, grade.rgb, grade.a), 1.0) * tint; })",
};

void Enter(const GlViewport& viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, viewport.Framebuffer);
    glViewport(viewport.Corner.x, viewport.Corner.y, viewport.Size.x, viewport.Size.y);
    // A batch may have left its clip on, and glClear respects the scissor. With it off, a clear
    // reaches the whole framebuffer, bars included.
    glDisable(GL_SCISSOR_TEST);
}

void Clear(const GlViewport& viewport) {
    Enter(viewport);
    glClear(GL_COLOR_BUFFER_BIT);
}

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void SetUniform(GLint location, const Rect& rect) {
    glUniform4f(location, rect.Min.x, rect.Min.y, rect.Size().x, rect.Size().y);
}

} // namespace

GlRenderer::GlRenderer(const Assets& assets) : _assets(assets), _pages(assets.Pages().size()) {
    // Two triangles for each quad, sharing corners 0 and 2: quad 1 gets 4, 5, 6, 4, 6, 7. The
    // pattern never changes, so it is built once.
    for (size_t quad = 0; quad < KMostQuadsInACall; ++quad)
        for (const size_t corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(static_cast<uint16_t>(quad * 4 + corner));
    for (const GLuint attribute : {GlProgram::Position, GlProgram::Uv, GlProgram::Tint, GlProgram::Effect})
        glEnableVertexAttribArray(attribute);
    // Premultiplied colours already contain their alpha, so the source is added unscaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glClearColor(0.02f, 0.13f, 0.18f, 1);
}

int GlRenderer::Draw(const DrawList& list, const GlViewport& viewport) {
    _drawCalls = 0;
    // The exchange stores the new density and yields the old one. Pages are files of one density,
    // so a change drops them, and it must do so before the uploads below write into them.
    if (std::exchange(_density, list.TextureDensity()) != list.TextureDensity())
        for (auto& page : _pages) page.reset();
    for (const GlyphUpload& glyph : list.Uploads()) Upload(glyph);

    const std::span<const Batch> batches = list.Batches();
    // The first BlurredBatchCount batches are the ones to blur. DrawBlurred clears the viewport
    // itself, once its offscreen work is done.
    if (list.BlurredBatchCount() > 0)
        DrawBlurred(list, batches.first(list.BlurredBatchCount()), viewport);
    else
        Clear(viewport);
    DrawBatches(list, batches.subspan(list.BlurredBatchCount()), viewport);
    return _drawCalls;
}

const GlProgram& GlRenderer::Use(Shader shader, Vec2 screenSize) {
    const auto index = static_cast<size_t>(shader);
    std::optional<GlProgram>& slot = _programs[index];
    // The sampler declared here is never set, so it keeps its initial value of 0 and reads texture
    // unit 0, where pictures are bound.
    const GlProgram& program =
        slot ? *slot : slot.emplace(std::string{"uniform sampler2D picture;"} + KFragmentShaders[index]);
    program.Use(screenSize);
    return program;
}

// Loading a page binds its new texture to the active unit, so callers bind the result after this
// returns and choose the unit before calling.
const GlTexture& GlRenderer::Page(int index) {
    if (!_pages[index]) {
        const std::string path = _assets.PagePath(index, _density);
        auto picture = Owned(IMG_Load(path.c_str()), SDL_FreeSurface, path);
        // RGBA32 means the bytes R, G, B, A in memory order on any machine, which is what
        // glTexImage2D is told to expect.
        if (picture->format->format != SDL_PIXELFORMAT_RGBA32)
            picture = Owned(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface, path);
        _pages[index] = std::make_unique<GlTexture>(Vec2Int{picture->w, picture->h}, picture->pixels);
    }
    return *_pages[index];
}

void GlRenderer::Upload(const GlyphUpload& glyph) {
    std::vector<uint8_t> pixels;
    // The pages are RGBA, so a distance of 128 becomes four bytes of 128. The Effects shader takes
    // its coverage from the alpha.
    for (const uint8_t distance : glyph.Distances) pixels.insert(pixels.end(), 4, distance);
    Page(glyph.Page).Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, glyph.Corner.x, glyph.Corner.y, glyph.Size.x, glyph.Size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.data());
}

void GlRenderer::DrawBatches(const DrawList& list, std::span<const Batch> batches, const GlViewport& viewport) {
    // Framebuffer pixels for each unit of the list's screen: a 540x960 screen drawn into a 135x240
    // blur target gives 0.25.
    const Vec2 scale = viewport.Size.ToFloat() / list.ScreenSize();
    for (const Batch& batch : batches) {
        // A mask takes precedence over effects, and the Masked shader doesn't read the effect
        // values.
        const Shader shader = batch.Mask ? Shader::Masked : batch.HasEffects ? Shader::Effects : Shader::Plain;
        const GlProgram& program = Use(shader, list.ScreenSize());
        if (batch.Mask) SetMask(program, *batch.Mask);
        Page(batch.Page).Bind();
        SetEnabled(GL_BLEND, !batch.Opaque);
        SetEnabled(GL_SCISSOR_TEST, batch.Clip != Rect{{}, list.ScreenSize()});
        const Vec2 corner = viewport.Corner.ToFloat() + batch.Clip.Min * scale;
        const Vec2 size = batch.Clip.Size() * scale;
        // Rounding the size up keeps a thin clip alive in a small target: 2 units at a scale of
        // 0.25 are half a pixel, which becomes 1.
        glScissor(static_cast<GLint>(corner.x), static_cast<GLint>(corner.y), static_cast<GLsizei>(std::ceil(size.x)),
                  static_cast<GLsizei>(std::ceil(size.y)));
        DrawQuads(std::span{list.Vertices()}.subspan(batch.FirstQuad * 4, batch.QuadCount * 4));
    }
}

void GlRenderer::SetMask(const GlProgram& program, const ScreenMask& mask) {
    // The shape goes to unit 1. Its page may get loaded, and so bound, right here; unit 0 must be
    // active again before the batch's own page is bound.
    glActiveTexture(GL_TEXTURE1);
    Page(mask.Shape->Page).Bind();
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(program.Uniform("mask"), 1);
    SetUniform(program.Uniform("maskArea"), mask.Area);
    SetUniform(program.Uniform("maskUv"), mask.Shape->Uv);
    // The range holds the opacity outside the shape, then inside it. A strength of 0.75 gives 0
    // and 0.75, or 1 and 0.25 when inverted.
    const float strength = Clamp01(mask.Strength);
    glUniform2f(program.Uniform("maskRange"), mask.Inverted ? 1 : 0, mask.Inverted ? 1 - strength : strength);
}

void GlRenderer::DrawBlurred(const DrawList& list, std::span<const Batch> world, const GlViewport& viewport) {
    const auto& [weight, blur, grading] = list.PostProcess();
    const Vec2Int size{std::max(viewport.Size.x >> blur.Downsample, 1),
                       std::max(viewport.Size.y >> blur.Downsample, 1)};
    // The targets are kept between frames and rebuilt only when the size changes.
    for (auto& target : _blurTargets)
        if (!target || target->Texture().Size() != size) target.emplace(size);
    const GlTarget& front = *_blurTargets[0];
    const GlTarget& back = *_blurTargets[1];

    // Drawing the world small in the first place is the downsampling pass, and far cheaper than copying it.
    Clear(front.Viewport());
    DrawBatches(list, world, front.Viewport());
    // Nothing in the passes switches programs, so one lookup serves them all. The 1x1 screen
    // matches the unit quad of DrawPicture.
    const GLint spread = Use(Shader::BlurPass, {1, 1}).Uniform("spread");
    const auto pass = [&](const GlTarget& from, const GlTarget& to, Vec2 texels) {
        Enter(to.Viewport());
        glUniform2f(spread, texels.x / static_cast<float>(size.x), texels.y / static_cast<float>(size.y));
        DrawPicture(from.Texture(), 1);
    };
    for (int i = 0; i < blur.BlurIterations; ++i) {
        // The radius is in texels of the small target and grows with each round: size 4,
        // downsample 1, weight 0.5 and i = 1 give (4 / 2 + 1) * 0.5 = 1.5.
        const float texels =
            (blur.BlurSize / static_cast<float>(1 << blur.Downsample) + static_cast<float>(i)) * weight;
        // Vertical into back, then horizontal into front: a pass never reads the texture it draws
        // into, and the result ends up in front, even after no rounds at all.
        pass(front, back, {0, texels});
        pass(back, front, {texels, 0});
    }

    Clear(viewport);
    // At full weight the blurred picture covers everything, so the sharp world beneath it can be
    // skipped.
    if (weight < 1) DrawBatches(list, world, viewport);
    // The sharp batches may have left the scissor on, which would cut the picture.
    Enter(viewport);
    const Color tint = grading.Tint.Faded(grading.Enabled ? 1 : 0);
    glUniform4f(Use(Shader::Graded, {1, 1}).Uniform("grade"), tint.r, tint.g, tint.b, tint.a);
    DrawPicture(front.Texture(), weight);
}

void GlRenderer::DrawPicture(const GlTexture& picture, float opacity) {
    // The level fills all four channels because colours are premultiplied; an opacity of 0.5 gives
    // 127 in each.
    const auto level = static_cast<uint8_t>(Clamp01(opacity) * 255);
    std::array<Vertex, 4> quad{};
    std::ranges::transform(DrawList::CornersOf({{0, 0}, {1, 1}}), quad.begin(),
                           [level](Vec2 corner) { return Vertex{corner, corner, {level, level, level, level}, {}}; });
    SetEnabled(GL_BLEND, opacity < 1);
    picture.Bind();
    DrawQuads(quad);
}

// The number of vertices must be a multiple of four, as the loop ends only when none are left.
// 20000 quads take two calls, of 16384 and 3616; moving the pointers on lets the same indices
// serve both. GL reads straight from this memory during the call.
void GlRenderer::DrawQuads(std::span<const Vertex> vertices) {
    while (!vertices.empty()) {
        const size_t quads = std::min(vertices.size() / 4, KMostQuadsInACall);
        const Vertex& first = vertices.front();
        glVertexAttribPointer(GlProgram::Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.Position);
        glVertexAttribPointer(GlProgram::Uv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.Uv);
        glVertexAttribPointer(GlProgram::Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.Tint);
        glVertexAttribPointer(GlProgram::Effect, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.Effect);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_SHORT, _indices.data());
        ++_drawCalls;
        vertices = vertices.subspan(quads * 4);
    }
}

} // namespace Driftwood
