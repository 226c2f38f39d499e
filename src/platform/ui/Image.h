#pragma once

#include "platform/assets/Sprite.h"
#include "platform/scene/Graphic.h"

namespace Driftwood {

struct Brush;

/// A shape that limits where images show. It fills its node's rectangle, and must be on the images' canvas.
class SoftMask : public Component {
public:
    /// An inverted mask cuts its shape out of the images.
    SoftMask(Node& node, Sprite shape, bool inverted) : Component(node), _shape(shape), _inverted(inverted) {}

    /// Scales the shape's own alpha: at 0, an inverted mask cuts nothing.
    void SetAlpha(float alpha) { _alpha = alpha; }

private:
    friend class Image;

    Sprite _shape;
    bool _inverted;
    float _alpha = 1;
};

/// A sprite in its node's rectangle.
class Image : public Graphic {
public:
    enum class Fit {
        /// Nine-sliced if the sprite has a border.
        Stretch,
        /// As large as fits inside, keeping its shape.
        Contain,
        /// As small as covers the rectangle, keeping its shape; what sticks out is cut off.
        Cover,
    };

    /// From the left, from the bottom, or clockwise from the top.
    enum class FillMethod { Horizontal, Vertical, Radial };

    explicit Image(Node& node, Sprite sprite = {}, Fit fit = Fit::Stretch)
        : Graphic(node), _sprite(sprite), _fit(fit) {}

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = sprite; }
    /// How much of the image is shown, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    void SetMask(SoftMask& mask) { _mask = mask; }

    void Draw(DrawList& list, const Projection& projection) override;

private:
    Rect FittedIn(const Rect& rect) const;
    void DrawSlices(DrawList& list, const Brush& brush, Rect shown) const;
    void DrawSector(DrawList& list, const Brush& brush) const;

    Sprite _sprite;
    Fit _fit;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    Handle<SoftMask> _mask;
};

} // namespace Driftwood
