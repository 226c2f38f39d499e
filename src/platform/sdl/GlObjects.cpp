/*
 * Wraps textures, framebuffers and shader programs for the renderer. A program joins the shared
 * vertex shader to a given fragment shader, and its attributes sit at fixed locations, so vertex
 * arrays set up once fit all programs. Constructors leave their texture or framebuffer bound, so
 * callers must bind what they need afterwards.
 */
#include "platform/sdl/GlObjects.h"

#include <array>
#include <stdexcept>

namespace Driftwood {
namespace {

constexpr const char* KVaryings = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 point;
varying vec2 uv;
varying vec4 tint;
varying vec4 effect;
)";

// Maps pixels, counted from the bottom left, to clip space: on a 540x960 screen, (270, 960)
// becomes (0, 1).
constexpr const char* KVertexShader = R"(
attribute highp vec2 inPosition;
attribute vec2 inUv;
attribute vec4 inTint;
attribute vec4 inEffect;
uniform highp vec2 screenSize;
void main() {
    point = inPosition;
    uv = inUv;
    tint = inTint;
    effect = inEffect;
    gl_Position = vec4(inPosition / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const std::array sources{KVaryings, source};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader; GL keeps it for as long as the program has it attached.
    glDeleteShader(shader);
}

} // namespace

GlTexture::GlTexture(Vec2Int size, const void* pixels) : _size(size) {
    glGenTextures(1, &_name);
    Bind();
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    // OpenGL ES 2 samples textures whose sides aren't powers of two only with clamped edges and no
    // mipmaps.
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

GlTarget::GlTarget(Vec2Int size) : _texture(size, nullptr) {
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Name(), 0);
}

GlProgram::GlProgram(const std::string& fragmentSource) : _name(glCreateProgram()) {
    AttachShader(_name, GL_VERTEX_SHADER, KVertexShader);
    AttachShader(_name, GL_FRAGMENT_SHADER, fragmentSource.c_str());
    // Locations take effect at linking, so they must be bound before it.
    glBindAttribLocation(_name, Position, "inPosition");
    glBindAttribLocation(_name, Uv, "inUv");
    glBindAttribLocation(_name, Tint, "inTint");
    glBindAttribLocation(_name, Effect, "inEffect");
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    // A shader that failed to compile also makes the link fail, so this one check covers both
    // stages.
    if (linked) return;
    std::array<char, 512> log{};
    glGetProgramInfoLog(_name, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string{"cannot build a shader: "} + log.data());
}

void GlProgram::Use(Vec2 screenSize) const {
    glUseProgram(_name);
    glUniform2f(Uniform("screenSize"), screenSize.x, screenSize.y);
}

} // namespace Driftwood
