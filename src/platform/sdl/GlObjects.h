#pragma once

#include "platform/core/Math.h"

#include <GLES2/gl2.h>
#include <string>

/// Thin owners of GL objects. They need the context to be current for as long as they live.
namespace Driftwood {

class GlTexture {
public:
    /// `pixels` is RGBA, or null to leave the texture empty.
    GlTexture(Vec2Int size, const void* pixels);
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() { glDeleteTextures(1, &_name); }

    GLuint Name() const { return _name; }
    Vec2Int Size() const { return _size; }
    void Bind() const { glBindTexture(GL_TEXTURE_2D, _name); }

private:
    GLuint _name = 0;
    Vec2Int _size;
};

/// Where a picture goes: a rectangle of a framebuffer, 0 being the window's.
struct GlViewport {
    GLuint Framebuffer;
    Vec2Int Corner;
    Vec2Int Size;
};

/// A texture to draw into.
class GlTarget {
public:
    explicit GlTarget(Vec2Int size);
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;
    ~GlTarget() { glDeleteFramebuffers(1, &_framebuffer); }

    const GlTexture& Texture() const { return _texture; }
    GlViewport Viewport() const { return {_framebuffer, {}, _texture.Size()}; }

private:
    GlTexture _texture;
    GLuint _framebuffer = 0;
};

class GlProgram {
public:
    enum Attribute : GLuint { Position, Uv, Tint, Effect };

    /// All programs share one vertex shader. Throws if the fragment shader doesn't compile.
    explicit GlProgram(const std::string& fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(_name); }

    /// Positions are taken as pixels of a screen of that size.
    void Use(Vec2 screenSize) const;
    GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }

private:
    GLuint _name;
};

} // namespace Driftwood
