#pragma once

#include "platform/scene/Graphic.h"
#include "platform/text/TextLayout.h"

namespace Driftwood {

/// Rich text in its node's rectangle, on a canvas or in the world. It wraps and shrinks to fit.
///
/// The graphic's colour starts as the style's fill, and is the colour of all text outside colour tags.
class Label : public Graphic {
public:
    Label(Node& node, const TextStyle& style, std::string text = {});

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);

    void Draw(DrawList& list, const Projection& projection) override;

private:
    const TextLayout& LayoutFor(Vec2 box);

    TextStyle _style;
    std::string _text;
    TextLayout _layout;
    std::optional<Vec2> _layoutBox;
};

} // namespace Driftwood
