#pragma once

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Node.h"

namespace Driftwood {

/// Shows its content through its node's rectangle. The content follows a vertical drag, glides, and stops at its ends.
class ScrollView : public Behaviour, public IDragHandler {
public:
    explicit ScrollView(Node& node);

    /// As wide as the view and hanging from its top. Give it a height, or a StackLayout that does.
    Node& Content() const { return _content; }
    void ScrollToTop();
    /// The tallest view, at most `height`, whose lower edge cuts one of the content's children at least `peek` deep and
    /// leaves at least `peek` of it below: the part that shows tells that the content goes on. Content that fits into
    /// `height` needs no telling, and gets all of it.
    float HeightThatShowsMore(float height, float peek) const;

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData&) override { _dragging = false; }
    void LateUpdate() override;

private:
    float Offset() const { return _content.AnchoredPosition().y; }
    void SetOffset(float offset);
    float LocalY(const PointerEventData& event) const;

    Node& _content;
    bool _dragging = false;
    float _grabbedAt = 0;
    float _previousOffset = 0;
    float _velocity = 0;
};

} // namespace Driftwood
