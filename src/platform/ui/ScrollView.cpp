/*
 * Scrolls by moving the content node's anchored y: 0 shows its top, and larger values push it up.
 * A drag sets that offset straight from the pointer, while LateUpdate measures the resulting speed
 * and, once the drag ends, lets it carry the content on and fade. Both go through SetOffset, which
 * holds the range.
 */
#include "platform/ui/ScrollView.h"

#include "platform/Engine.h"
#include "platform/input/HitArea.h"
#include "platform/scene/Stage.h"

namespace Driftwood {
namespace {

constexpr float KSpeedLeftAfterASecond = 0.05f;
constexpr float KRestingSpeed = 10;

} // namespace

ScrollView::ScrollView(Node& node)
    : Behaviour(node), _content(node.AddChild("Content", {.AnchorMin{0, 1}, .AnchorMax{1, 1}, .Pivot{0.5f, 1}})) {
    node.SetClipping(true);
    node.Add<HitArea>();
}

void ScrollView::ScrollToTop() {
    _velocity = 0;
    SetOffset(0);
}

// Take three children, each 200 high, end to end. With a height of 500 and a peek of 50 the cuts
// are 150, 350 and 500, and 500 wins. With a height of 420 the last cut would show only 20 of the
// third child, so 350 wins.
float ScrollView::HeightThatShowsMore(float height, float peek) const {
    if (_content.Size().y <= height) return height;
    float best = 0;
    for (const auto& child : _content.Children()) {
        if (!child->Active()) continue;
        // Depths below the content's top edge, which the view's top edge meets.
        const float top = -child->LocalPosition().y - child->LocalRect().Max.y;
        const float cut = std::min(height, -child->LocalPosition().y - child->LocalRect().Min.y - peek);
        if (cut >= top + peek) best = std::max(best, cut);
    }
    return best > 0 ? best : height;
}

void ScrollView::OnBeginDrag(const PointerEventData& event) {
    _dragging = true;
    _grabbedAt = LocalY(event) - Offset();
}

void ScrollView::OnDrag(const PointerEventData& event) {
    SetOffset(LocalY(event) - _grabbedAt);
}

void ScrollView::LateUpdate() {
    const float seconds = Time().UnscaledDeltaTime;
    if (seconds <= 0) return;
    if (_dragging) {
        // At 60 frames a second this goes a third of the way to the measured speed, which evens
        // out jerky frames. A finger held still brings the speed down before release.
        _velocity = Lerp(_velocity, (Offset() - _previousOffset) / seconds, Clamp01(seconds * 20));
    } else {
        // The power keeps the decay independent of the frame rate: half a second leaves about 22
        // percent of the speed.
        _velocity = std::abs(_velocity) < KRestingSpeed ? 0 : _velocity * std::pow(KSpeedLeftAfterASecond, seconds);
        SetOffset(Offset() + _velocity * seconds);
    }
    _previousOffset = Offset();
}

void ScrollView::SetOffset(float offset) {
    const float hidden = std::max(_content.Size().y - Transform().Size().y, 0.0f);
    _content.SetAnchoredPosition({0, std::clamp(offset, 0.0f, hidden)});
}

float ScrollView::LocalY(const PointerEventData& event) const {
    const Camera& camera = Engine::Current().World().GetCamera(Transform().DrawnBy());
    return Transform().LocalToWorld().Inverse()(camera.ScreenToWorldPoint(event.Position)).y;
}

} // namespace Driftwood
