/*
 * Replays the input queued since the last frame as calls on scene handlers. A press looks up the
 * nearest pointer handler and drag handler above the hit node; moves may turn it into a drag, and
 * its end sends up, click or end-drag. Both targets are kept as handles and tested before each
 * call.
 */
#include "platform/input/Input.h"

#include "platform/Engine.h"
#include "platform/core/Errors.h"
#include "platform/scene/Stage.h"

namespace Driftwood {
namespace {

/// As a share of the screen's height: a finger wobbles by about this much in a tap.
constexpr float KDragThreshold = 0.012f;

template <class THandler>
void Send(const Handle<Node>& node, void (THandler::*event)(const PointerEventData&), Vec2 position) {
    if (node) RunGuarded([&] { (node->Get<THandler>()->*event)({position}); });
}

} // namespace

void Input::Dispatch() {
    _pressedThisFrame = _backPressedThisFrame = false;
    // Indexing and copying keep this valid if a handler queues more input, which is then handled
    // in the same pass.
    for (size_t i = 0; i < _queue.size(); ++i) Dispatch(Event{_queue[i]});
    _queue.clear();
}

void Input::Dispatch(const Event& event) {
    switch (event.What) {
    case Kind::Press: return BeginPress(event.Position);
    case Kind::Move: return MoveTo(event.Position);
    // Moving first lets a release far from the press count as a drag, not a click.
    case Kind::Release: MoveTo(event.Position); return EndPress(true);
    case Kind::Cancel: return EndPress(false);
    case Kind::Back: _backPressedThisFrame = true;
    }
}

void Input::BeginPress(Vec2 position) {
    EndPress(false);
    _pressedThisFrame = true;
    _position = _pressPosition = position;
    Node* hit = _stage.HitTest(position);
    _pressed = HandlerNodeOf<IPointerHandler>(hit);
    _draggable = HandlerNodeOf<IDragHandler>(hit);
    Send(_pressed, &IPointerHandler::OnPointerDown, position);
}

void Input::MoveTo(Vec2 position) {
    if (std::exchange(_position, position) == position || !_draggable) return;
    if (!_dragging) {
        // On a screen 1000 pixels high, the finger must travel 12 pixels.
        if ((position - _pressPosition).Length() < KDragThreshold * Screen().Size.y) return;
        _dragging = true;
        // Emptying _pressed keeps EndPress from sending a second up or a click.
        Send(std::exchange(_pressed, {}), &IPointerHandler::OnPointerUp, position);
        Send(_draggable, &IDragHandler::OnBeginDrag, position);
    }
    Send(_draggable, &IDragHandler::OnDrag, position);
}

void Input::EndPress(bool mayClick) {
    const Handle<Node> pressed = std::exchange(_pressed, {});
    const Handle<Node> draggable = std::exchange(_draggable, {});
    // Decided before OnPointerUp runs, since that handler may change what lies under the finger.
    const bool clicked = mayClick && pressed && HandlerNodeOf<IPointerHandler>(_stage.HitTest(_position)) == pressed;
    Send(pressed, &IPointerHandler::OnPointerUp, _position);
    if (clicked) Send(pressed, &IPointerHandler::OnPointerClick, _position);
    if (std::exchange(_dragging, false)) Send(draggable, &IDragHandler::OnEndDrag, _position);
}

} // namespace Driftwood
