#pragma once

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Node.h"

namespace Driftwood {

/// One finger and the back key. The host reports what they do; the next frame hands it to the handlers.
class Input {
public:
    explicit Input(Stage& stage) : _stage(stage) {}

    void Press(Vec2 position) { _queue.push_back({Kind::Press, position}); }
    void Move(Vec2 position) { _queue.push_back({Kind::Move, position}); }
    void Release(Vec2 position) { _queue.push_back({Kind::Release, position}); }
    /// Ends a press without a click.
    void CancelPress() { _queue.push_back({Kind::Cancel, {}}); }
    void PressBack() { _queue.push_back({Kind::Back, {}}); }

    /// Wherever it landed, and whoever caught it.
    bool PressedThisFrame() const { return _pressedThisFrame; }
    bool BackPressedThisFrame() const { return _backPressedThisFrame; }

    void Dispatch();

private:
    enum class Kind { Press, Move, Release, Cancel, Back };

    struct Event {
        Kind What;
        Vec2 Position;
    };

    void Dispatch(const Event& event);
    void BeginPress(Vec2 position);
    void MoveTo(Vec2 position);
    void EndPress(bool mayClick);

    Stage& _stage;
    std::vector<Event> _queue;
    Vec2 _position;
    Vec2 _pressPosition;
    Handle<Node> _pressed;
    Handle<Node> _draggable;
    bool _dragging = false;
    bool _pressedThisFrame = false;
    bool _backPressedThisFrame = false;
};

/// The node at or above `node` that has a THandler, if any.
template <class THandler>
Handle<Node> HandlerNodeOf(Node* node) {
    while (node && !node->Get<THandler>()) node = node->Parent();
    return node ? Handle<Node>{*node} : Handle<Node>{};
}

} // namespace Driftwood
