/*
 * Keeps the pressed and interactable flags apart and derives the look from both whenever one is
 * set. Clicks are published on a separate path that checks interactability alone.
 */
#include "platform/ui/Button.h"

#include "platform/input/HitArea.h"
#include "platform/ui/Image.h"

namespace Driftwood {

Button::Button(Node& node, const ButtonParts& parts) : Component(node), _parts(parts) {
    node.Add<HitArea>();
}

void Button::SetIsInteractable(bool interactable) {
    _interactable = interactable;
    DoStateTransition();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (_interactable) _onClick.Publish();
}

void Button::SetPressed(bool pressed) {
    _pressed = pressed;
    DoStateTransition();
}

void Button::DoStateTransition() {
    // Disabling a held button raises it, and enabling it while still held sinks it again.
    const bool down = _pressed && _interactable;
    if (_parts.Content) _parts.Content->SetAnchoredPosition(down ? _parts.PressedOffset : Vec2{});
    if (!_parts.TargetGraphic || !_parts.Normal) return;
    const Sprite special = !_interactable ? _parts.Disabled : down ? _parts.Pressed : Sprite{};
    // A state without a sprite of its own shows the normal one.
    _parts.TargetGraphic->SetSprite(special ? special : _parts.Normal);
}

} // namespace Driftwood
