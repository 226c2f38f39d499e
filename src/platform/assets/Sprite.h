#pragma once

#include "platform/core/Math.h"

#include <string_view>

namespace Driftwood {

/// Every atlas page is baked at two sizes with one layout.
enum class Density { Low, High };

struct SpriteData {
    int Page = 0;
    /// From the sprite's lower left corner to its upper right. Texture rows run downwards, so Min.y > Max.y.
    Rect Uv;
    /// In art units, which are canvas units.
    Vec2 Size;
    /// The rim that keeps its size when the sprite is stretched.
    Insets Border;
    Vec2 Pivot;
    bool Opaque = false;
};

/// A picture of the atlas, or none. As cheap as a pointer.
class Sprite {
public:
    Sprite() = default;
    /// By "<group>/<name>", after its source in assets/art. Throws if there is no such sprite.
    Sprite(const char* name) : Sprite(std::string_view{name}) {}
    explicit Sprite(std::string_view name);
    explicit Sprite(const SpriteData* data) : _data(data) {}

    explicit operator bool() const { return _data != nullptr; }
    const SpriteData* operator->() const { return _data; }
    bool operator==(const Sprite&) const = default;

private:
    const SpriteData* _data = nullptr;
};

} // namespace Driftwood
