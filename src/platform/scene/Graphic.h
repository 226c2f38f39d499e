#pragma once

#include "platform/core/Color.h"
#include "platform/render/Material.h"
#include "platform/scene/Node.h"

namespace Driftwood {

class DrawList;

/// How a node comes to lie on the screen in this frame.
struct Projection {
    Affine LocalToScreen;
    Affine WorldToScreen;
    Rect LocalRect;
    float Alpha;
};

/// A component that draws. A node has at most one.
class Graphic : public Component {
public:
    explicit Graphic(Node& node);

    /// A disabled graphic is not drawn; its node's children still are.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// The material must outlive the graphic; the shared ones do.
    void SetMaterial(const Material& material) { _material = &material; }
    const Material& GetMaterial() const { return *_material; }

    virtual void Draw(DrawList& list, const Projection& projection) = 0;

private:
    Color _color;
    const Material* _material;
    bool _enabled = true;
};

} // namespace Driftwood
