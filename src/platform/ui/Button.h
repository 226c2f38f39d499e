#pragma once

#include "platform/assets/Sprite.h"
#include "platform/input/PointerHandlers.h"
#include "platform/reactive/Stream.h"
#include "platform/scene/Node.h"

namespace Driftwood {

class Image;
class Label;

/// What a button is made of. Every part is optional; the kit fills them in.
struct ButtonParts {
    Image* TargetGraphic = nullptr;
    /// What sinks with the face while it is pressed. It rests at anchored position zero.
    Node* Content = nullptr;
    Label* Text = nullptr;
    Image* Icon = nullptr;
    Sprite Normal{};
    Sprite Pressed{};
    Sprite Disabled{};
    Vec2 PressedOffset{0, -10};
};

/// Makes its node's rectangle a button.
class Button : public Component, public IPointerHandler {
public:
    explicit Button(Node& node, const ButtonParts& parts = {});

    /// Clicks while it is interactable.
    const Stream<>& OnClick() const { return _onClick; }
    bool IsInteractable() const { return _interactable; }
    void SetIsInteractable(bool interactable);
    const ButtonParts& Parts() const { return _parts; }

    void OnPointerDown(const PointerEventData&) override { SetPressed(true); }
    void OnPointerUp(const PointerEventData&) override { SetPressed(false); }
    void OnPointerClick(const PointerEventData&) override;
    bool IsTapTarget() const override { return _interactable; }

protected:
    void OnDisable() override { SetPressed(false); }
    /// Shows whether it is interactable and pressed.
    virtual void DoStateTransition();

private:
    void SetPressed(bool pressed);

    ButtonParts _parts;
    Subject<> _onClick;
    bool _interactable = true;
    bool _pressed = false;
};

} // namespace Driftwood
