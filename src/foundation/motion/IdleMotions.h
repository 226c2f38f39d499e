#pragma once

#include "platform/scene/SpriteRenderer.h"

/// Small endless motions of a component's own node. All run on scaled time.
namespace Driftwood {

/// Drifts a UI node sideways. Once it has left `referenceRect`, it starts again one width of that to the right.
class ObjectHorizontalMovement final : public Behaviour {
public:
    ObjectHorizontalMovement(Node& node, float speed, const Node& referenceRect)
        : Behaviour(node), _speed(speed), _referenceRect(referenceRect) {}

    void Update() override;

private:
    float _speed;
    const Node& _referenceRect;
    bool _culled = false;
};

/// Drifts a sprite at half of `speed`. One that goes out on the left comes back in on the right.
class SpriteRendererObjectHorizontalMovement final : public Behaviour {
public:
    SpriteRendererObjectHorizontalMovement(Node& node, float speed, const SpriteRenderer& spriteRenderer)
        : Behaviour(node), _speed(speed), _spriteRenderer(spriteRenderer) {}

    void Update() override;

private:
    float _speed;
    const SpriteRenderer& _spriteRenderer;
};

/// Bobs up and down by `range`, in the parent's units, around where the node is when this is added.
class FloatAnimation final : public Behaviour {
public:
    FloatAnimation(Node& node, float range, float speed)
        : Behaviour(node), _range(range), _speed(speed), _home(node.AnchoredPosition()) {}

    void Update() override;

private:
    float _range;
    float _speed;
    Vec2 _home;
    float _phase = 0;
};

/// Sways the node about wherever it has been put, while Active.
class FloatingPosition final : public Behaviour {
public:
    FloatingPosition(Node& node, Vec2 amount, float speed) : Behaviour(node), _amount(amount), _speed(speed) {}

    void Update() override;

    bool Active = true;

private:
    Vec2 _amount;
    float _speed;
};

class AutoRotate final : public Behaviour {
public:
    AutoRotate(Node& node, float rotation) : Behaviour(node), Rotation(rotation) {}

    void Update() override;

    /// Degrees per second.
    float Rotation;
};

} // namespace Driftwood
